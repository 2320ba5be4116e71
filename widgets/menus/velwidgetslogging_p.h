#ifndef VELWIDGETSLOGGING_P_H
#define VELWIDGETSLOGGING_P_H

#include <QLoggingCategory>

// The widgets library's one category; debug output is off unless enabled by rules.
Q_DECLARE_LOGGING_CATEGORY(VELBOOKMARKSWIDGETS_LOG)

#endif
