#ifndef TESTICONTHEME_H
#define TESTICONTHEME_H

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStringList>

// Installs a small icon theme with the given icons below folder, so that
// QIcon::fromTheme() finds them on a machine without any theme.
inline bool installTestIconTheme(const QString &folder, const QStringList &iconNames)
{
    const QDir root(folder);
    if (!root.mkpath(QStringLiteral("veltest/16x16"))) {
        return false;
    }
    QFile index(root.filePath(QStringLiteral("veltest/index.theme")));
    if (!index.open(QIODevice::WriteOnly)) {
        return false;
    }
    index.write("[Icon Theme]\nName=veltest\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n");
    index.close();
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(QColor(Qt::darkBlue));
    for (const QString &name : iconNames) {
        if (!image.save(root.filePath(QStringLiteral("veltest/16x16/") + name + QStringLiteral(".png")))) {
            return false;
        }
    }
    QIcon::setThemeSearchPaths({folder});
    QIcon::setThemeName(QStringLiteral("veltest"));
    return true;
}

#endif
