#ifndef BENCH_GLIBPEER_H
#define BENCH_GLIBPEER_H

#include <QByteArray>
#include <QString>

#include <memory>

namespace Bench
{
struct Collection;

// GLib's bookmark file, the peer we measure against. Built only when GLib's
// development files are found; available() says whether it is.
namespace GLibPeer
{
bool available();

// The collection as GLib's bookmark file (the same URLs, titles,
// descriptions, icons, dates and visit counts), written by GLib itself.
QByteArray bookmarkFileBytes(const Collection &collection);

// A loaded bookmark file.
class File
{
public:
    File();
    ~File();
    File(const File &) = delete;
    File &operator=(const File &) = delete;

    bool load(const QByteArray &data);
    bool save(const QString &path) const;
    int size() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};
}
}

#endif
