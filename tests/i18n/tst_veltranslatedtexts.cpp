// The real libraries shown to a user: each case runs this program again as a
// child process with the system locale set in its environment and the built
// catalogs among its data folders. The child installs no translator of its
// own, so every translated text comes through the libraries' start-up loaders.

#include "veltestprocesses.h"
#include "childprocess.h"
#include "modaldriver.h"

#include "velbookmarkcontextmenu.h"
#include "velbookmarkdialog.h"
#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"
#include "velbookmarkmenu.h"
#include "velbookmarkowner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>

#include <cstring>

namespace
{
// Child side ----------------------------------------------------------------

class Owner : public VelBookmarkOwner
{
public:
    QString activeTitle() const override
    {
        return QStringLiteral("Page");
    }
    QUrl activeUrl() const override
    {
        return QUrl(QStringLiteral("https://page.example/"));
    }
    // The expected menus list commands for tabs, so the owner reports having them.
    bool hasTabs() const override
    {
        return true;
    }
    void activateBookmark(const VelBookmark &, Qt::MouseButtons, Qt::KeyboardModifiers) override
    {
    }
};

// Writes one key=value line to standard output. The parent looks the values up by these keys, so a
// key here must match its row in s_expected.
void print(const char *key, const QString &value)
{
    QTextStream(stdout) << key << '=' << value << Qt::endl;
}

// Joins the texts in menu order and leaves separators out: actions "A", separator, "B" give "A|B".
QString texts(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions) {
        if (!action->isSeparator()) {
            result << action->text();
        }
    }
    return result.join(QLatin1Char('|'));
}

// Finds the button by its role, since its text is what the test is checking. Returns null when
// there is no box or no such button.
QAbstractButton *actionRoleButton(QDialogButtonBox *box)
{
    const QList<QAbstractButton *> buttons = box ? box->buttons() : QList<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (box->buttonRole(button) == QDialogButtonBox::ActionRole) {
            return button;
        }
    }
    return nullptr;
}

// Runs while the dialog is open in its modal loop. It prints the texts, opens the nested
// new-folder question and then rejects the dialog, which lets the blocked addBookmark() call in
// runChild() return.
void printDialog(VelBookmarkDialog *dialog)
{
    QStringList labels;
    // The labels are printed in the order findChildren() returns them, and the expected row
    // "Name:|Location:|Comment:" relies on that order.
    const QList<QLabel *> children = dialog->findChildren<QLabel *>();
    for (const QLabel *label : children) {
        labels << label->text();
    }
    auto *box = dialog->findChild<QDialogButtonBox *>();
    auto *tree = dialog->findChild<QTreeWidget *>();
    print("addTitle", dialog->windowTitle());
    print("labels", labels.join(QLatin1Char('|')));
    print("addOk", box ? box->button(QDialogButtonBox::Ok)->text() : QString());
    QAbstractButton *newFolder = actionRoleButton(box);
    print("newFolderButton", newFolder ? newFolder->text() : QString());
    // A missing tree or an empty one prints an empty value, which the parent reports as a mismatch
    // instead of the child crashing.
    print("rootItem", tree && tree->topLevelItem(0) ? tree->topLevelItem(0)->text(0) : QString());

    // The question asked by the new-folder button, answered with Cancel.
    onModal<QInputDialog>([](QInputDialog *input) {
        print("newFolderTitle", input->windowTitle());
        print("newFolderLabel", input->labelText());
        input->reject();
    });
    // The click has to follow the registration above, because it opens a modal question and does
    // not return until the handler has rejected it.
    if (newFolder) {
        newFolder->click();
    }
    dialog->reject();
}

// The child's whole run: it fills a new bookmark file, then goes through menus, dialogs and a
// failing save, printing each text. The result is the process exit code, and 1 means the failing
// save could not be set up or unexpectedly succeeded.
int runChild(int argc, char **argv, const QString &dataDir)
{
    // Has to exist before any widget or menu is created.
    QApplication app(argc, argv);

    VelBookmarkManager manager(dataDir + QLatin1String("/bookmarks.xml"));
    VelBookmarkGroup root = manager.root();
    // This name is user data and stays untranslated. It turns up again in both languages at the
    // end of the expected "newFolderTitle".
    VelBookmarkGroup folder = root.createNewFolder(QStringLiteral("Folder"));
    const VelBookmark bookmark = root.addBookmark(QStringLiteral("Example"), QUrl(QStringLiteral("https://example.org/")), QString());
    print("separator", root.createNewSeparator().fullText());

    Owner owner;

    // The commands of the root menu and of a folder's menu.
    QMenu rootMenu;
    VelBookmarkMenu menu(&manager, &owner, &rootMenu);
    print("rootCommands",
          texts({menu.addBookmarkAction(), menu.bookmarkTabsAsFolderAction(), menu.newBookmarkFolderAction(),
                 menu.editBookmarksAction()}));
    print("rootToolTips",
          QStringList{menu.bookmarkTabsAsFolderAction()->toolTip(), menu.newBookmarkFolderAction()->toolTip(),
                      menu.editBookmarksAction()->toolTip()}
              .join(QLatin1Char('|')));
    QMenu folderMenu;
    VelBookmarkMenu folderCommands(&manager, &owner, &folderMenu, folder.address());
    // The menu is not popped up. Emitting the signal by hand gives it the occasion to add its
    // actions, which are read right after.
    Q_EMIT folderMenu.aboutToShow();
    print("folderCommands", texts(folderMenu.actions()));

    // The context menus fill themselves just before they are shown.
    VelBookmarkContextMenu folderContext(folder, &manager, &owner);
    Q_EMIT folderContext.aboutToShow();
    print("folderContextMenu", texts(folderContext.actions()));
    VelBookmarkContextMenu bookmarkContext(bookmark, &manager, &owner);
    Q_EMIT bookmarkContext.aboutToShow();
    print("bookmarkContextMenu", texts(bookmarkContext.actions()));

    {
        VelBookmarkDialog dialog(&manager);
        onModal<VelBookmarkDialog>(printDialog);
        // Blocks until printDialog() rejects the dialog, so the handler is registered first.
        // Passing folder makes it the parent named in the new-folder question's title.
        dialog.addBookmark(QStringLiteral("Example"), QUrl(QStringLiteral("https://example.org/")), QString(), folder);
    }
    {
        VelBookmarkDialog dialog(&manager);
        // Registered before editBookmark() for the same reason: that call only comes back once
        // this handler has rejected the dialog.
        onModal<VelBookmarkDialog>([](VelBookmarkDialog *shown) {
            auto *box = shown->findChild<QDialogButtonBox *>();
            print("propertiesTitle", shown->windowTitle());
            print("propertiesOk", box ? box->button(QDialogButtonBox::Ok)->text() : QString());
            shown->reject();
        });
        dialog.editBookmark(bookmark);
    }

    // A save that must fail: the target lies below a regular file.
    QFile blocker(dataDir + QLatin1String("/afile"));
    if (!blocker.open(QIODevice::WriteOnly)) {
        return 1;
    }
    blocker.close();
    const QString unsavable = blocker.fileName() + QLatin1String("/bookmarks.xml");
    QString saveError;
    // saveAs() itself only tells success from failure. The message comes through this signal, so
    // the connection has to be in place before the save.
    QObject::connect(&manager, &VelBookmarkManager::error, [&saveError](const QString &message) {
        saveError = message;
    });
    if (manager.saveAs(unsavable)) {
        return 1;
    }
    // The path lies in a temporary folder with a changing name, so the parent needs it to build
    // the pattern for the error text.
    print("savePath", unsavable);
    print("saveError", saveError);
    return 0;
}

// Parent side ---------------------------------------------------------------

struct Expected {
    // One printed key with the exact text expected in each language. The strings are UTF-8 and are
    // decoded as such when compared.
    const char *key;
    const char *english;
    const char *german;
};
// Whole values are compared, including the & of keyboard shortcuts and the single-character
// ellipsis. A '|' separates the texts joined by the child. "savePath" and "saveError" are not
// listed because they vary with the folder and the system, and texts() checks them on its own.
const Expected s_expected[] = {
    {"separator", "--- separator ---", "--- Trennlinie ---"},
    {"rootCommands", "&Add Bookmark|Bookmark Tabs as Folder…|New Bookmark Folder…|&Edit Bookmarks…",
     "Lesezeichen &hinzufügen|Tabs als Lesezeichenordner speichern…|Neuer Lesezeichenordner…|Lesezeichen &bearbeiten…"},
    {"rootToolTips",
     "Add a folder of bookmarks for all open tabs|Create a new bookmark folder in this menu|"
     "Edit your bookmark collection in a separate window",
     "Einen Lesezeichenordner mit allen geöffneten Tabs anlegen|Einen neuen Lesezeichenordner in diesem Menü anlegen|"
     "Die Lesezeichensammlung in einem eigenen Fenster bearbeiten"},
    {"folderCommands", "Open Folder in Tabs|&Add Bookmark|Bookmark Tabs as Folder…|New Bookmark Folder…",
     "Ordner in Tabs öffnen|Lesezeichen &hinzufügen|Tabs als Lesezeichenordner speichern…|Neuer Lesezeichenordner…"},
    {"folderContextMenu", "Open Folder in Tabs|Add Bookmark Here|Open Folder in Bookmark Editor|Properties|Delete Folder",
     "Ordner in Tabs öffnen|Lesezeichen hier hinzufügen|Ordner im Lesezeichen-Editor öffnen|Eigenschaften|Ordner löschen"},
    {"bookmarkContextMenu", "Add Bookmark Here|Copy Link Address|Properties|Delete Bookmark",
     "Lesezeichen hier hinzufügen|Link-Adresse kopieren|Eigenschaften|Lesezeichen löschen"},
    {"addTitle", "Add Bookmark", "Lesezeichen hinzufügen"},
    {"labels", "Name:|Location:|Comment:", "Name:|Adresse:|Kommentar:"},
    {"addOk", "Add", "Hinzufügen"},
    {"newFolderButton", "&New Folder…", "&Neuer Ordner…"},
    {"rootItem", "Bookmarks", "Lesezeichen"},
    {"newFolderTitle", "Create New Bookmark Folder in Folder", "Neuen Lesezeichenordner in Folder anlegen"},
    {"newFolderLabel", "New folder:", "Neuer Ordner:"},
    {"propertiesTitle", "Bookmark Properties", "Lesezeichen-Eigenschaften"},
    {"propertiesOk", "Update", "Aktualisieren"},
};

// A stand-in for the bookmark editor, so that the root menu offers its command.
bool placeEditor(const QString &binDir)
{
    QFile editor(binDir + QLatin1String("/veleditbookmarks"));
    // The folder has to be made before the file is opened in it, and the order of the two
    // conditions ensures that.
    if (!QDir().mkpath(binDir) || !editor.open(QIODevice::WriteOnly)) {
        return false;
    }
    editor.write("#!/bin/sh\nexit 0\n");
    editor.close();
    // Without the execute bits a search along PATH would pass over the file.
    return editor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                 | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

ChildResult runChildProcess(const QTemporaryDir &dir, const QString &locale, const QString &language)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removes inherited settings for single categories, so that the locale given here is the only
    // one in the environment.
    for (const char *name : {"LC_MESSAGES", "LC_NUMERIC"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    // LANGUAGE is a list in order of preference, separated by colons, such as "de:en".
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The built catalogs, laid out as installed; nothing of the user's.
    env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(VEL_CATALOG_BUILD_DIR));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home/share")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("home/config")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), dir.filePath(QStringLiteral("etc")));
    const QString binDir = dir.filePath(QStringLiteral("bin"));
    env.insert(QStringLiteral("PATH"), binDir + QLatin1Char(':') + env.value(QStringLiteral("PATH")));

    // The child creates its bookmark file and the blocking file in "data" and does not make that
    // folder itself.
    if (!placeEditor(binDir) || !QDir().mkpath(dir.filePath(QStringLiteral("data")))) {
        return ChildResult();
    }
    // These two arguments make argc 3 in the child, which is what main() tests for to take the
    // child's branch.
    return runSelf({QStringLiteral("--child"), dir.filePath(QStringLiteral("data"))}, env);
}
}

class tst_VelTranslatedTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void texts_data();
    void texts();
};

void tst_VelTranslatedTexts::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Without the catalog the German rows would fail on their first text with a puzzling mismatch.
    // This gives the cause at once.
    QVERIFY2(QFile::exists(QStringLiteral(VEL_CATALOG_BUILD_DIR "/locale/de/LC_MESSAGES/velbookmarkswidgets6_qt.qm")),
             "catalogs not built");
}

void tst_VelTranslatedTexts::texts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("german");

    QTest::newRow("German") << "de_DE.UTF-8" << "de" << true;
    // The first entry of the list decides: "de:en" has to give the same German texts as plain
    // "de".
    QTest::newRow("German, language list") << "de_DE.UTF-8" << "de:en" << true;
    QTest::newRow("English") << "en_US.UTF-8" << "en" << false;
}

void tst_VelTranslatedTexts::texts()
{
    VEL_SKIP_WITHOUT_PROCESSES();
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(bool, german);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const ChildResult child = runChildProcess(dir, locale, language);
    // The child's output is shown on failure, since its own messages are the only hint to what
    // went wrong there.
    QVERIFY2(child.exitCode == 0, qPrintable(child.output));

    for (const Expected &expected : s_expected) {
        const QString key = QString::fromLatin1(expected.key);
        // Checks for the key first, so that a child that printed too little is reported as such
        // and not as a wrong translation.
        QVERIFY2(child.values.contains(key), qPrintable(key + QLatin1String(" missing in\n") + child.output));
        // For the key "addOk", for example, the German rows expect "Hinzufügen" and the English
        // row "Add".
        QCOMPARE(child.values.value(key), QString::fromUtf8(german ? expected.german : expected.english));
    }

    // The save error names the file and the reason reported by the file system.
    const QString path = QRegularExpression::escape(child.values.value(QStringLiteral("savePath")));
    // The loop above does not cover "savePath". If it was not printed, the path is empty and the
    // pattern would no longer check the file name.
    QVERIFY(!path.isEmpty());
    // The file stands below a regular file: the cause part says it cannot be written there.
    const QString pattern = german
        ? QString::fromUtf8("^Die Lesezeichen können nicht in %1 gespeichert werden\\. Gemeldeter Fehler: .+\\. "
                            "Diese Fehlermeldung wird nur einmal angezeigt\\. Die Datei oder ihr Ordner kann hier "
                            "nicht geschrieben werden \\(keine Berechtigung, oder eine Datei steht, wo ein Ordner "
                            "sein muss\\)\\.$")
        : QString::fromUtf8("^Unable to save bookmarks in %1\\. Reported error was: .+\\. This error message will "
                            "only be shown once\\. The file or its folder cannot be written here \\(no permission, "
                            "or a file stands where a folder must be\\)\\.$");
    const QString saveError = child.values.value(QStringLiteral("saveError"));
    // The path was escaped because its dots would otherwise match any character. The anchors make
    // the pattern cover the whole message, while ".+" leaves the reason open, as its wording
    // depends on the system.
    QVERIFY2(QRegularExpression(pattern.arg(path)).match(saveError).hasMatch(), qPrintable(saveError));
}

// One program in two roles. The child's branch comes before the QCoreApplication below, because
// runChild() creates a QApplication and a process may have only one application object.
int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    tst_VelTranslatedTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_veltranslatedtexts.moc"
