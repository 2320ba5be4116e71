#ifndef VELFILESTATE_P_H
#define VELFILESTATE_P_H

#include <QString>
#include <QtGlobal>

#include <memory>

/**
 * What identifies one version of a file on disk without reading it: whether
 * it exists, its device and inode, its size and its modification and status
 * change times to the nanosecond. A file replaced by a rename gets another
 * inode; one rewritten in place gets other times. Taken with one stat call.
 *
 * Times are as coarse as the kernel's clock tick, and a freed inode number is
 * soon given to a new file: a state taken from an open file therefore keeps
 * that file open, so that no later file can have its device and inode.
 */
class VelFileState
{
public:
    /// The state of the file at @p path, following symbolic links.
    static VelFileState of(const QString &path);
    /// The state of the open file @p fd, for the bytes just read from it; keeps it open.
    static VelFileState ofDescriptor(int fd);
    /// The state of the file at @p path, kept open.
    static VelFileState pinned(const QString &path);

    bool exists() const { return m_exists; }
    qint64 size() const { return m_size; }

    bool operator==(const VelFileState &other) const;
    bool operator!=(const VelFileState &other) const { return !(*this == other); }

private:
    // @p buffer is a struct stat; kept out of this header.
    static VelFileState fromStat(const void *buffer);

    bool m_exists = false;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = 0;
    qint64 m_modifiedNs = 0;
    qint64 m_changedNs = 0;
    // A duplicate of the descriptor the state was taken from, closed with
    // the last copy of the state.
    std::shared_ptr<const int> m_pin;
};

#endif
