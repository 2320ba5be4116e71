#ifndef VELGZIP_P_H
#define VELGZIP_P_H

#include <QByteArray>

/**
 * The gzip format (RFC 1952) in memory, for the dated backups: files a user
 * can also open with the usual tools.
 */
namespace VelGzip
{
/// @p data as one gzip member; empty only when zlib fails (out of memory).
QByteArray compress(const QByteArray &data, int level = 6);

/**
 * The content of the gzip data @p data into @p out. Fails, leaving @p out
 * empty, on damaged or truncated data and as soon as the content would grow
 * beyond @p maxSize bytes, so a small file cannot expand without bound.
 */
bool decompress(const QByteArray &data, qint64 maxSize, QByteArray *out);
}

#endif
