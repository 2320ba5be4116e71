#ifndef MANAGERTESTUTILS_H
#define MANAGERTESTUTILS_H

#include "velbookmarkmanager.h"

#include <QByteArray>
#include <QFile>
#include <QMetaObject>
#include <QProcess>
#include <QSignalSpy>
#include <QString>
#include <QTest>

#include <memory>

namespace ManagerTest
{
/*
 * Items and their addresses:
 *   /0      bookmark A  https://a.example/
 *   /1      folder F
 *   /1/0      bookmark B  https://b.example/
 *   /1/1      separator
 *   /1/2      folder TB (toolbar="yes")
 *   /1/2/0      bookmark A2  https://a.example/
 *   /2      separator
 * A comment, "title" and "info" elements sit between items and never count.
 */
inline QByteArray sampleXbel()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE xbel>\n"
        "<xbel>\n"
        " <title>Root</title>\n"
        " <bookmark href=\"https://a.example/\"><title>A</title></bookmark>\n"
        " <folder>\n"
        "  <title>F</title>\n"
        "  <info><metadata owner=\"http://www.velbookmarks.org\"/></info>\n"
        "  <bookmark href=\"https://b.example/\"><title>B</title></bookmark>\n"
        "  <separator/>\n"
        "  <folder toolbar=\"yes\">\n"
        "   <title>TB</title>\n"
        "   <bookmark href=\"https://a.example/\"><title>A2</title></bookmark>\n"
        "  </folder>\n"
        " </folder>\n"
        " <!-- between items -->\n"
        " <separator/>\n"
        "</xbel>\n");
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A tiny filesystem that runs out of space, mounted for one test case.
class SmallFilesystem
{
public:
    // @p options are tmpfs's: the default is 64 KiB of blocks.
    explicit SmallFilesystem(const QString &dir, const QString &options = QStringLiteral("size=64k"))
        : m_dir(dir)
    {
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                                       QStringLiteral("tmpfs"), dir})
            == 0;
    }
    ~SmallFilesystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_dir});
    }
    bool isMounted() const { return m_mounted; }

private:
    QString m_dir;
    bool m_mounted = false;
};

// A manager on a file of its own, in the folder of the file under test.
// Changing that file and waiting for its manager's notification shows that
// the watcher has delivered everything before it, so that a missing or a
// single signal can be asserted without sleeping.
class WatcherBarrier
{
public:
    explicit WatcherBarrier(const QString &path)
        : m_path(path)
    {
        if (writeFile(m_path, "<xbel/>"))
            m_manager = std::make_unique<VelBookmarkManager>(m_path);
    }

    // True once the watcher has delivered the change made now.
    bool pass()
    {
        if (!m_manager)
            return false;
        QSignalSpy spy(m_manager.get(), &VelBookmarkManager::changed);
        QByteArray content = "<xbel>";
        for (int i = 0; i <= m_round; ++i)
            content += "<separator/>";
        content += "</xbel>";
        ++m_round;
        if (!writeFile(m_path, content))
            return false;
        return spy.wait(10000) || spy.count() > 0;
    }

private:
    QString m_path;
    std::unique_ptr<VelBookmarkManager> m_manager;
    int m_round = 0;
};

// True once every call queued on @p receiver before it has run: a notice
// that a load posts would have arrived by then.
inline bool queuedCallsDelivered(QObject *receiver)
{
    bool ran = false;
    QMetaObject::invokeMethod(receiver, [&ran]() { ran = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&ran]() { return ran; }, 10000);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

#endif
