#include "quickfixture.h"

#include <VelBookmarks/velbookmarkgroup.h>
#include <VelBookmarks/velbookmarkiconcache.h>
#include <VelBookmarks/velbookmarkmanager.h>
#include <VelBookmarks/velquickbookmarkmanager.h>

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QQmlContext>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{
QString describe(const VelBookmarkGroup &folder)
{
    QStringList items;
    for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item)) {
        if (item.isSeparator()) {
            items << QStringLiteral("|");
        } else if (item.isGroup()) {
            items << item.fullText() + QLatin1Char('[') + describe(item.toGroup()) + QLatin1Char(']');
        } else {
            QString text = item.fullText() + QLatin1Char('<') + item.url().toString() + QLatin1Char('>');
            if (!item.description().isEmpty())
                text += QLatin1Char('{') + item.description() + QLatin1Char('}');
            items << text;
        }
    }
    return items.join(QLatin1String(", "));
}

// QML passes a plain QObject. Null or an object of another type gives null here, which callers
// test before going on.
VelBookmarkManager *managerOf(QObject *object)
{
    auto *quick = qobject_cast<VelQuickBookmarkManager *>(object);
    return quick ? quick->manager() : nullptr;
}
}

QuickFixture::QuickFixture(QObject *parent)
    : QObject(parent)
{
    // The icon folder is set while the fixture is built, before an engine can reach it, so icons
    // stay out of the user's own cache.
    VelBookmarkIconCache::instance()->setDirectory(m_dir.filePath(QStringLiteral("icons")));
}

QString QuickFixture::xbel(const QString &items) const
{
    return QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<xbel>\n") + items
        + QLatin1String("\n</xbel>\n");
}

QString QuickFixture::newFile(const QString &content)
{
    // The counter gives each call its own folder, "1", then "2", so two files from one fixture do
    // not share a path although both are named bookmarks.xml.
    const QString folder = m_dir.filePath(QString::number(++m_files));
    QDir().mkpath(folder);
    const QString path = folder + QLatin1String("/bookmarks.xml");
    if (!content.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0)
            return QString();
    }
    return path;
}

QString QuickFixture::read(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool QuickFixture::exists(const QString &path) const
{
    return QFile::exists(path);
}

bool QuickFixture::rewrite(const QString &path, const QString &content) const
{
    // QSaveFile writes beside the target and swaps the new file in on commit(), so a reader does
    // not meet half a document. If opening or writing fails, commit() is not reached and the old
    // file stays.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content.toUtf8()) >= 0 && file.commit();
}

QString QuickFixture::tree(const QString &path) const
{
    // Reading through a manager of its own shows what reached the disk, not what the manager under
    // test holds in memory.
    const VelBookmarkManager reader(path);
    return describe(reader.root());
}

int QuickFixture::savedVisitCount(const QString &path, const QString &address) const
{
    VelBookmarkManager reader(path);
    return reader.findByAddress(address).metaDataItem(QStringLiteral("visit_count")).toInt();
}

QString QuickFixture::unwritablePath()
{
    const QString file = newFile(QStringLiteral("not a folder"));
    return file + QLatin1String("/bookmarks.xml");
}

QString QuickFixture::standardBookmarksFile() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String("/bookmarks.xml");
}

QString QuickFixture::clipboardUrls() const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QStringList urls;
    if (data) {
        for (const QUrl &url : data->urls())
            urls.append(url.toString());
    }
    return urls.join(QLatin1Char(' '));
}

QStringList QuickFixture::fallbackIconNames() const
{
    QStringList names;
    const QStringList files = QDir(QStringLiteral(":/velbookmarksquick/icons")).entryList({QStringLiteral("*.svg")});
    for (const QString &file : files)
        names << file.chopped(4);
    return names;
}

void QuickFixture::addFromCpp(QObject *manager, const QString &folderAddress, const QString &title,
                              const QString &url) const
{
    VelBookmarkManager *core = managerOf(manager);
    if (!core)
        return;
    VelBookmarkGroup folder = core->findByAddress(folderAddress).toGroup();
    folder.addBookmark(title, QUrl(url), QString());
    // The change is announced after the bookmark is in place, so that listeners find it when they
    // look at the folder.
    core->emitChanged(folder);
}

bool QuickFixture::setIconData(QObject *manager, const QString &page, const QColor &colour) const
{
    VelBookmarkManager *core = managerOf(manager);
    if (!core)
        return false;
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return core->setIconData(QUrl(page), data);
}

void QuickFixture::emitNotice(QObject *manager, const QString &message) const
{
    if (VelBookmarkManager *core = managerOf(manager))
        Q_EMIT core->notices()->notice(message);
}

bool QuickFixture::setEditorOnPath(bool on)
{
    // The search path is remembered on the first call. Switching the editor on twice therefore
    // does not stack its folder, and switching it off restores the original value.
    if (m_originalPath.isNull())
        m_originalPath = qgetenv("PATH");
    const QString folder = m_dir.filePath(QStringLiteral("editor"));
    if (!on) {
        qputenv("PATH", m_originalPath);
        return true;
    }
    QDir().mkpath(folder);
    // Arguments from an earlier start are removed, so editorArguments() stays empty until the new
    // script has run.
    QFile::remove(folder + QLatin1String("/arguments"));
    QFile script(folder + QLatin1String("/veleditbookmarks"));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    // The script writes one argument per line under a temporary name and then renames the file, so
    // a test polling for it does not read a partial list.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$(dirname \"$0\")/arguments\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(folder) + ':' + m_originalPath);
    return true;
}

QString QuickFixture::editorArguments() const
{
    return read(m_dir.filePath(QStringLiteral("editor/arguments")));
}

QuickTestSetup::QuickTestSetup()
{
    // The fixture member is already built at this point. Standard paths asked for later, as in
    // standardBookmarksFile(), lie in the test locations.
    QStandardPaths::setTestModeEnabled(true);
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->rootContext()->setContextProperty(QStringLiteral("fixture"), &m_fixture);
#ifdef VEL_TEST_SYNC
    engine->rootContext()->setContextProperty(QStringLiteral("davServer"), &m_sync);
#endif
}
