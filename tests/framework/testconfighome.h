#ifndef TESTCONFIGHOME_H
#define TESTCONFIGHOME_H

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

// Points the user's home and the system-wide configuration folders below
// root, so that a test reads nothing of the machine or of other tests.
// With test mode on, the user's configuration folder is then
// root/home/.qttest/config.
inline void setConfigHome(const QString &root, const QStringList &systemFolders)
{
    qputenv("HOME", QFile::encodeName(QDir(root).filePath(QStringLiteral("home"))));
    QStringList absolute;
    for (const QString &folder : systemFolders) {
        absolute.append(QDir(root).filePath(folder));
    }
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(absolute.join(QLatin1Char(':'))));
}

// Writes content to path, making its folder first.
inline void writeConfigFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), content.size());
}

#endif
