#ifndef VELFILEREADER_P_H
#define VELFILEREADER_P_H

#include <QByteArray>
#include <QString>

#include <functional>

/**
 * Reads files that the library did not write: bookmark files, their backups,
 * imported HTML files.
 *
 * Only a regular file is ever read. The file is opened without blocking (a
 * pipe with no writer would otherwise hang the open) and its type and size
 * are taken from the opened descriptor, so a name swapped between a check and
 * the open cannot slip a pipe or a device in. Symbolic links are followed:
 * users keep bookmark files in synced folders through links.
 *
 * Files above maxFileSize() are refused before anything is allocated for them.
 */
namespace VelFileReader
{
/// The least that maxFileSize() gives, whatever the machine.
constexpr qint64 MinMaxFileSize = qint64(256) * 1024 * 1024;
/// maxFileSize() is this fraction of the machine's physical memory when that is more.
constexpr int MemoryFraction = 64;

/**
 * The largest file read, and the most a save writes: a 64th of the
 * machine's physical memory, at least 256 MiB. The loaded tree takes about 40
 * bytes of memory per byte of XBEL, so a file at the limit fills some two
 * thirds of the memory of a machine of 16 GB or more; the floor (some
 * 1,200,000 bookmarks with their metadata) is there so that no collection
 * that ever loaded becomes unsaveable on a smaller one. Computed once.
 */
qint64 maxFileSize();

enum class Status {
    Read, ///< data holds the whole file
    Missing, ///< nothing at the path (or a dangling link)
    OpenFailed, ///< it exists but cannot be opened; errorString says why
    Directory, ///< a folder
    NotRegular, ///< a pipe, socket or device, never read
    TooLarge, ///< above the size limit, never read
    ReadFailed, ///< reading stopped with an error; errorString says why
};

struct Result {
    Status status = Status::Missing;
    QByteArray data;
    /// The size of the file when it was opened (-1 when it was not).
    qint64 size = -1;
    QString errorString;
};

/**
 * Reads the file at @p path, or says why not. When it was read, @p whileOpen
 * (if given) is called with the descriptor still open, for callers that note
 * the state of exactly the bytes read.
 */
Result read(const QString &path, qint64 maxSize = maxFileSize(),
            const std::function<void(int descriptor)> &whileOpen = {});

/**
 * As read(), but hands the bytes to @p write in pieces of at most 1 MiB
 * instead of keeping them: for copies of large files in little memory. The
 * result holds no data; @p write returning false stops the copy with
 * Status::ReadFailed and an empty errorString (the writer knows why).
 */
Result copy(const QString &path, qint64 maxSize, const std::function<bool(const char *data, qint64 size)> &write);

/**
 * What read() would find, without reading: opens the file the same way and
 * looks at the descriptor. Status::Read means "a regular file within the
 * limit"; data stays empty.
 */
Result probe(const QString &path, qint64 maxSize = maxFileSize());

/**
 * The first @p bytes of the file (fewer when it is shorter), opened and
 * checked as read() does, for telling formats apart; @p maxSize applies to
 * the file's stated size.
 */
Result readHead(const QString &path, qint64 bytes, qint64 maxSize = maxFileSize());

/**
 * Whether a save may replace what is at @p path: nothing, or a regular file
 * within the limit (links followed, as the save follows them). Looks at the
 * file by name without opening it, since opening a device can have effects;
 * @p status (if given) receives the reason of a refusal.
 */
bool mayReplace(const QString &path, Status *status = nullptr, qint64 maxSize = maxFileSize());

/** An untranslated sentence for the log, naming @p status. */
QString describe(const Result &result, qint64 maxSize = maxFileSize());

/// The system's side of the above, one source per platform; not for callers.
namespace Native
{
enum class Kind { Regular, Directory, Other };

/// Opens @p path for reading without blocking; -1 when not, @p missing telling whether nothing is there.
int open(const QString &path, bool *missing, QString *errorString);
/// The kind and size of the open file @p fd.
bool kindOf(int fd, Kind *kind, qint64 *size, QString *errorString);
/// The kind and size of what @p path names, links followed; false when nothing is there.
bool kindAt(const QString &path, Kind *kind, qint64 *size);
/// Reads at most @p size bytes; 0 at the end, -1 on an error.
qint64 read(int fd, char *data, qint64 size, QString *errorString);
void close(int fd);
/// 0 when unknown.
qint64 physicalMemory();
}
}

#endif
