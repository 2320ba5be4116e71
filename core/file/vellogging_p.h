#ifndef VELLOGGING_P_H
#define VELLOGGING_P_H

#include <QLoggingCategory>

// "ryn.bookmarks": warnings and errors of the core library. Debug output is
// off unless a logging rule turns it on.
Q_DECLARE_LOGGING_CATEGORY(VELBOOKMARKS_LOG)

#endif
