#include "veldemositeicons.h"

#include <VelBookmarks/velbookmarkgroup.h>
#include <VelBookmarks/velbookmarkmanager.h>

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSet>

bool VelDemoSiteIcons::hasIcon(const QUrl &url)
{
    return (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) && !url.host().isEmpty();
}

QByteArray VelDemoSiteIcons::draw(const QUrl &url)
{
    QString host = url.host();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    const QChar initial = host.isEmpty() ? QLatin1Char('?') : host.at(0).toUpper();
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The remainder is taken before the cast, so the hue stays within 0 to 359 however large
        // the hash is.
        painter.setBrush(QColor::fromHsv(int(qHash(host) % 360), 150, 190));
        painter.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(21);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter, QString(initial));
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return data;
}

bool VelDemoSiteIcons::handIn(VelBookmarkManager *manager, const QUrl &url)
{
    // Evaluated left to right: without a manager or a web address nothing is drawn and the result
    // is false.
    return manager && hasIcon(url) && manager->setIconData(url, draw(url));
}

int VelDemoSiteIcons::handInAll(VelBookmarkManager *manager)
{
    QList<QUrl> pages;
    QSet<QString> seen;
    // A stack of folders still to visit replaces recursion. The manager must not be null here.
    QList<VelBookmarkGroup> folders{manager->root()};
    while (!folders.isEmpty()) {
        const VelBookmarkGroup folder = folders.takeLast();
        for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item)) {
            if (item.isGroup())
                folders.append(item.toGroup());
            else if (!item.isSeparator() && hasIcon(item.url()) && !seen.contains(item.url().toString()))
                pages.append(item.url()), seen.insert(item.url().toString());
        }
    }
    // Each hand-in may save: the handles above are not used after it.
    int count = 0;
    for (const QUrl &page : std::as_const(pages))
        count += handIn(manager, page) ? 1 : 0;
    // Counts the icons the manager accepted, which can be fewer than the pages found.
    return count;
}
