/*
 * Turns generated entries into GLib's bookmark format and wraps loading, saving and counting
 * around a GBookmarkFile. Without VEL_BENCH_HAVE_GLIB a second set of definitions takes over,
 * which reports failure or nothing, so callers can ask available() and need no conditional code.
 * GLib's errors are printed to stderr and come back as false or as empty bytes.
 */
#include "glibpeer.h"

#include "collection.h"

#include <QFile>

#include <cstdio>

#ifdef VEL_BENCH_HAVE_GLIB
#include <glib.h>
#endif

namespace Bench
{
namespace GLibPeer
{
#ifdef VEL_BENCH_HAVE_GLIB
// Owns the GLib object from construction to destruction, so the methods of File can use it without
// a check.
struct File::Data {
    GBookmarkFile *file = g_bookmark_file_new();
    ~Data() { g_bookmark_file_free(file); }
};

bool available()
{
    return true;
}

QByteArray bookmarkFileBytes(const Collection &collection)
{
    GBookmarkFile *file = g_bookmark_file_new();
    for (const Entry &e : collection.entries) {
        // Kept in a variable because each setter below finds its item by this URI.
        const QByteArray uri = e.url.toUtf8();
        g_bookmark_file_set_title(file, uri.constData(), e.title.toUtf8().constData());
        if (!e.description.isEmpty())
            g_bookmark_file_set_description(file, uri.constData(), e.description.toUtf8().constData());
        g_bookmark_file_set_mime_type(file, uri.constData(), "text/html");
        g_bookmark_file_set_icon(file, uri.constData(), e.icon.toUtf8().constData(), "image/png");
        GDateTime *added = g_date_time_new_from_unix_utc(e.added);
        g_bookmark_file_set_added_date_time(file, uri.constData(), added);
        // The setters do not take over the caller's reference, so each GDateTime is released here.
        g_date_time_unref(added);
        // GLib writes no item without a registered application.
        GDateTime *stamp = g_date_time_new_from_unix_utc(e.visits > 0 ? e.visited : e.added);
        if (e.visits > 0)
            g_bookmark_file_set_visited_date_time(file, uri.constData(), stamp);
        // GLib takes a count of 0 as a request to remove the application, so an unvisited entry is
        // registered with 1.
        g_bookmark_file_set_application_info(file, uri.constData(), "velbookmarks", "velbookmarks %u", qMax(1, e.visits),
                                             stamp, nullptr);
        g_date_time_unref(stamp);
    }
    gsize length = 0;
    GError *error = nullptr;
    gchar *data = g_bookmark_file_to_data(file, &length, &error);
    QByteArray bytes;
    if (data) {
        // The bytes are copied, as GLib's buffer has to be freed with g_free().
        bytes = QByteArray(data, qsizetype(length));
        g_free(data);
    } else {
        std::fprintf(stderr, "GLib bookmark file: %s\n", error ? error->message : "?");
        g_clear_error(&error);
    }
    g_bookmark_file_free(file);
    return bytes;
}

File::File() : d(std::make_unique<Data>()) {}

// Defined here because the unique_ptr needs the complete Data to delete it.
File::~File() = default;

bool File::load(const QByteArray &data)
{
    GError *error = nullptr;
    const bool ok = g_bookmark_file_load_from_data(d->file, data.constData(), gsize(data.size()), &error);
    if (!ok) {
        std::fprintf(stderr, "GLib load: %s\n", error ? error->message : "?");
        g_clear_error(&error);
    }
    return ok;
}

bool File::save(const QString &path) const
{
    GError *error = nullptr;
    // GLib takes the file name as bytes, so the path is converted to the encoding of local file
    // names.
    const bool ok = g_bookmark_file_to_file(d->file, QFile::encodeName(path).constData(), &error);
    if (!ok) {
        std::fprintf(stderr, "GLib save: %s\n", error ? error->message : "?");
        g_clear_error(&error);
    }
    return ok;
}

int File::size() const
{
    return g_bookmark_file_get_size(d->file);
}
#else
// Empty but complete, which the destructor of the unique_ptr requires. Here d stays null and no
// method reads it.
struct File::Data {
};

bool available()
{
    return false;
}

QByteArray bookmarkFileBytes(const Collection &)
{
    return QByteArray();
}

File::File() = default;
File::~File() = default;
bool File::load(const QByteArray &)
{
    return false;
}
bool File::save(const QString &) const
{
    return false;
}
int File::size() const
{
    return 0;
}
#endif
}
}
