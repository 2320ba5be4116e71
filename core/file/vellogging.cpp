/*
 * Defines the logging category, enabled from info level upwards by default.
 */
#include "vellogging_p.h"

Q_LOGGING_CATEGORY(VELBOOKMARKS_LOG, "ryn.bookmarks", QtInfoMsg)
