#include "velurlmimedata.h"

#include <QMimeData>

namespace VelUrlMimeData
{

QList<QString> mimeDataTypes()
{
    return {QStringLiteral("text/uri-list")};
}

QList<QUrl> urlsFromMimeData(const QMimeData *mimeData, DecodeOptions options, MetaDataMap *metaData)
{
    Q_UNUSED(options)
    if (metaData) {
        metaData->clear();
    }
    QList<QUrl> urls;
    if (!mimeData) {
        return urls;
    }
    // Read the list ourselves: QMimeData::urls() would turn the comment lines
    // that a URI list may carry into URLs.
    const QByteArray payload = mimeData->data(mimeDataTypes().constFirst());
    const QList<QByteArray> lines = payload.split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#')) {
            continue;
        }
        const QUrl url(QString::fromUtf8(trimmed));
        if (!url.isEmpty()) {
            urls.append(url);
        }
    }
    return urls;
}

}
