#ifndef VELSTRINGHANDLER_H
#define VELSTRINGHANDLER_H

#include "velframework_export.h"

#include <QString>

/// Text helpers of the desktop framework.
namespace VelStringHandler
{
/**
 * Shortens @p text to at most @p maxlen characters by replacing its middle
 * with an ellipsis; shorter texts are returned unchanged.
 */
VELFRAMEWORK_EXPORT QString csqueeze(const QString &text, int maxlen = 40);
}

#endif
