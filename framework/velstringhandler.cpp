#include "velstringhandler.h"

namespace VelStringHandler
{

QString csqueeze(const QString &text, int maxlen)
{
    if (text.size() <= maxlen) {
        return text;
    }
    if (maxlen < 1) {
        return QString();
    }

    const QChar ellipsis(0x2026);
    const qsizetype kept = maxlen - 1;
    qsizetype head = kept - kept / 2;
    qsizetype tail = kept / 2;

    // Never leave half of a surrogate pair on either side of the ellipsis.
    if (head > 0 && text.at(head - 1).isHighSurrogate()) {
        --head;
    }
    if (tail > 0 && text.at(text.size() - tail).isLowSurrogate()) {
        --tail;
    }

    return text.left(head) + ellipsis + text.right(tail);
}

}
