// Links the installed libraries and uses them as a host would.
#include <VelBookmarks/velbookmarkdialog.h>
#include <VelBookmarks/velbookmarkgroup.h>
#include <VelBookmarks/velbookmarkmanager.h>

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const VelBookmark bookmark = VelBookmark::standaloneBookmark(QStringLiteral("Example"),
                                                                 QUrl(QStringLiteral("https://example.org/")),
                                                                 QString());
    if (bookmark.url() != QUrl(QStringLiteral("https://example.org/")))
        return 1;

    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    VelBookmarkManager manager(dir.filePath(QStringLiteral("bookmarks.xml")));

    // Accept the dialog as soon as it runs.
    QTimer accepter;
    accepter.setInterval(0);
    QObject::connect(&accepter, &QTimer::timeout, [&accepter] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            accepter.stop();
            dialog->accept();
        }
    });
    accepter.start();
    auto *dialog = new VelBookmarkDialog(&manager);
    const VelBookmarkGroup folder = dialog->createNewFolder(QStringLiteral("From the consumer"));
    delete dialog;
    if (folder.fullText() != QStringLiteral("From the consumer") || !(manager.root().first() == folder))
        return 3;

    // The libraries installed their catalogs from the installed data folder,
    // with no call and no setting from this program.
    const bool german = QLocale::system().language() == QLocale::German;
    const QString separator = manager.root().createNewSeparator().fullText();
    if (separator != (german ? QString::fromUtf8("--- Trennlinie ---") : QStringLiteral("--- separator ---")))
        return 4;

    std::puts(german ? "consumer: ok (German texts)" : "consumer: ok");
    return 0;
}
