// Transfer data from outside: arbitrary XBEL bytes or URL lists decoded with
// fromMimeData, then put on a data object again.
#include "velbookmark.h"

#include <QCoreApplication>
#include <QMimeData>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray payload(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));

    QMimeData mimeData;
    // The first byte picks the form, so one corpus covers both.
    if (data[0] & 1)
        mimeData.setData(QStringLiteral("application/x-xbel"), payload);
    else
        mimeData.setData(QStringLiteral("text/uri-list"), payload);

    QDomDocument doc;
    const VelBookmark::List list = VelBookmark::List::fromMimeData(&mimeData, doc);
    for (const VelBookmark &bookmark : list) {
        (void)bookmark.fullText();
        (void)bookmark.url();
        (void)bookmark.icon();
        (void)bookmark.address();
    }

    QMimeData out;
    list.populateMimeData(&out);
    QDomDocument again;
    (void)VelBookmark::List::fromMimeData(&out, again);
    return 0;
}
