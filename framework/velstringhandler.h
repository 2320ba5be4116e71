#ifndef VELSTRINGHANDLER_H
#define VELSTRINGHANDLER_H

#include "velframework_export.h"

#include <QString>

/// Text helpers of the desktop framework.
namespace VelStringHandler
{
/**
 * Shortens @p text to at most @p maxlen characters (UTF-16 code units) by
 * replacing its middle with an ellipsis ("…", one character); texts of at
 * most @p maxlen characters are returned unchanged.
 *
 * The start keeps one character more than the end when the split is uneven.
 * A surrogate pair is never cut in two: the half pair is dropped instead, so
 * the result may then be one character shorter than @p maxlen.
 * A @p maxlen below 1 gives an empty string; 1 gives the ellipsis alone.
 */
VELFRAMEWORK_EXPORT QString csqueeze(const QString &text, int maxlen = 40);
}

#endif
