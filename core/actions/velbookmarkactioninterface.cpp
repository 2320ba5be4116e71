/*
 * Keeps the bookmark handle given at construction and returns a copy on request.
 */
#include "velbookmarkactioninterface.h"

VelBookmarkActionInterface::VelBookmarkActionInterface(const VelBookmark &bookmark)
    : bm(bookmark)
{
}

VelBookmarkActionInterface::~VelBookmarkActionInterface() = default;

VelBookmark VelBookmarkActionInterface::bookmark() const
{
    return bm;
}
