/*
 * Compares two file states: existence must agree, two missing files are equal, and the pinned
 * descriptor plays no part.
 */
#include "velfilestate_p.h"

bool VelFileState::operator==(const VelFileState &other) const
{
    if (m_exists != other.m_exists)
        return false;
    return !m_exists
           || (m_device == other.m_device && m_inode == other.m_inode && m_size == other.m_size
               && m_modifiedNs == other.m_modifiedNs && m_changedNs == other.m_changedNs);
}
