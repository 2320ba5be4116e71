/*
 * Defines the logging category once; a second definition would break linking.
 */
#include "velwidgetslogging_p.h"

Q_LOGGING_CATEGORY(VELBOOKMARKSWIDGETS_LOG, "ryn.bookmarks.widgets", QtInfoMsg)
