#ifndef VELURLMIMEDATA_H
#define VELURLMIMEDATA_H

#include "velframework_export.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

class QMimeData;

/// URL lists on QMimeData.
namespace VelUrlMimeData
{
/// Options of urlsFromMimeData(); none are defined yet.
enum DecodeOption { PreferLocalUrls = 0 };
/// A combination of DecodeOption values.
using DecodeOptions = int;
/// Metadata that may come with a URL list, by key.
using MetaDataMap = QMap<QString, QString>;

/// The MIME types that carry URL lists, in order of preference ("text/uri-list").
VELFRAMEWORK_EXPORT QList<QString> mimeDataTypes();

/**
 * The URLs that @p mimeData carries as a URL list, in their order; blank
 * lines and comment lines (starting with "#") of the list are left out.
 * A null @p mimeData gives an empty list. @p options is unused for now;
 * @p metaData, when given, is cleared (no metadata is carried).
 */
VELFRAMEWORK_EXPORT QList<QUrl> urlsFromMimeData(const QMimeData *mimeData,
                                                 DecodeOptions options = 0,
                                                 MetaDataMap *metaData = nullptr);
}

#endif
