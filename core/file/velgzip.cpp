/*
 * Packs and unpacks gzip data in memory through zlib's streaming interface. Both directions hand
 * over the input in pieces of at most 1 MiB and use the stream's total_out as the write position
 * in a growing buffer. The result counts only once zlib reports the end of the stream; otherwise
 * the caller gets an empty array or false.
 */
#include "velgzip_p.h"

#include <zlib.h>

namespace
{
// zlib counts in uInt; pieces stay below that on every platform.
constexpr qint64 pieceSize = qint64(1) << 20;
// windowBits above 15 select the gzip wrapper in zlib.
constexpr int gzipWindowBits = 15 + 16;
}

QByteArray VelGzip::compress(const QByteArray &data, int level)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, gzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray out;
    // Reserves the expected upper bound at once; the loop still adds a piece whenever the buffer
    // is full.
    out.resize(qsizetype(deflateBound(&stream, uLong(data.size()))));
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    qint64 inputLeft = data.size();
    int status = Z_OK;
    do {
        const qint64 input = qMin(inputLeft, pieceSize);
        stream.avail_in = uInt(input);
        inputLeft -= input;
        // Repeats until the piece is used up and, for the last piece, until the stream has ended.
        // With 2.5 MiB of input, two pieces go in with Z_NO_FLUSH and the remaining 0.5 MiB with
        // Z_FINISH. Empty input goes straight to Z_FINISH and still yields a complete member.
        do {
            if (qint64(stream.total_out) == out.size())
                out.resize(out.size() + pieceSize);
            // Worked out anew each time, because resize() may have moved the buffer.
            stream.next_out = reinterpret_cast<Bytef *>(out.data()) + stream.total_out;
            stream.avail_out = uInt(qMin<qint64>(out.size() - qint64(stream.total_out), pieceSize));
            status = deflate(&stream, inputLeft == 0 ? Z_FINISH : Z_NO_FLUSH);
        } while (status == Z_OK && (stream.avail_in > 0 || (inputLeft == 0 && status != Z_STREAM_END)));
    } while (status == Z_OK && inputLeft > 0);
    const bool ok = status == Z_STREAM_END;
    out.resize(ok ? qsizetype(stream.total_out) : 0);
    deflateEnd(&stream);
    out.squeeze();
    return out;
}

bool VelGzip::decompress(const QByteArray &data, qint64 maxSize, QByteArray *out)
{
    out->clear();
    z_stream stream{};
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    qint64 inputLeft = data.size();
    int status = Z_OK;
    QByteArray result;
    while (status == Z_OK) {
        if (stream.avail_in == 0) {
            if (inputLeft == 0)
                break; // truncated: the stream never ended
            const qint64 input = qMin(inputLeft, pieceSize);
            stream.avail_in = uInt(input);
            inputLeft -= input;
        }
        if (qint64(stream.total_out) == result.size()) {
            // The buffer may grow one byte past the limit, which tells content that just fits from
            // content that is too long. With maxSize 10 it has 11 bytes: 10 produced bytes pass,
            // while an eleventh makes the final check fail.
            if (result.size() >= maxSize + 1)
                break;
            result.resize(qMin<qint64>(result.size() + pieceSize, maxSize + 1));
        }
        stream.next_out = reinterpret_cast<Bytef *>(result.data()) + stream.total_out;
        stream.avail_out = uInt(result.size() - qint64(stream.total_out));
        status = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR only says that this call could make no progress. While input remains, the
        // next round supplies more input or room; without any, the loop ends as a failure.
        if (status == Z_BUF_ERROR && (stream.avail_in > 0 || inputLeft > 0))
            status = Z_OK;
    }
    // Anything after the first member is not ours: refused like damage.
    const bool ok = status == Z_STREAM_END && stream.avail_in == 0 && inputLeft == 0
        && qint64(stream.total_out) <= maxSize;
    const qint64 produced = qint64(stream.total_out);
    inflateEnd(&stream);
    if (!ok)
        return false;
    // Cuts off the unused end of the last piece. Only now does out receive anything, so partial
    // content never reaches the caller.
    result.resize(qsizetype(produced));
    *out = std::move(result);
    return true;
}
