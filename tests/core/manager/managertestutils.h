#ifndef MANAGERTESTUTILS_H
#define MANAGERTESTUTILS_H

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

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

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

#endif
