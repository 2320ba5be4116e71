/*
 * Constructs and destroys the notice channel, passing the parent to QObject.
 */
#include "velbookmarknotices.h"

VelBookmarkNotices::VelBookmarkNotices(QObject *parent)
    : QObject(parent)
{
}

VelBookmarkNotices::~VelBookmarkNotices() = default;
