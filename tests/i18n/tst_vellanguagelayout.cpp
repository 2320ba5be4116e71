// The bookmark dialog, the bookmark menus and the context menus shown in every
// language of the shipped catalogs, offscreen at their default sizes: every
// text fits its widget and the windows fit the screen. A pseudo-language
// ("pseudo-rtl") turns every text a third longer, marks it and asks for a
// right-to-left layout, as a catalog of a right-to-left script does: it shows
// texts that escape the catalogs and layouts that do not mirror.

#include "modaldriver.h"

#include "velbookmarkactioninterface.h"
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
#include <QGlyphRun>
#include <QTextLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace
{
// Serves as both the language value and the name of the data row: pseudo() compares the current
// row's tag with it, so the literal in addLanguages() has to stay the same.
const QString s_pseudo = QStringLiteral("pseudo-rtl");
// PseudoTranslator puts it in front of its answers, so a shown text that does not start with it
// did not come through a translator. The checks for untranslated texts rest on this.
const QChar s_pseudoMark(0x202E); // RIGHT-TO-LEFT OVERRIDE: shows Latin text in right-to-left order

// Every character of @p text has a glyph in the font or one Qt falls back
// to: a script without an installed font shows boxes.
bool hasGlyphs(QString text, const QFont &font)
{
    // Mnemonic ampersands are not drawn, and line feeds become spaces because just one line is
    // laid out below.
    text.remove(QLatin1Char('&')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        // Glyph index 0 is the font's glyph for a missing character. The runs already include the
        // fallback fonts Qt chose, so a zero means that none of them has the character.
        if (glyphs.contains(0u)) {
            return false;
        }
    }
    return true;
}

class PseudoTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded nothing counts as empty, and Qt declines to install an empty
    // one. This one computes its answers, so it has to say that it is not empty.
    bool isEmpty() const override
    {
        return false;
    }

    // Answers each lookup, whatever its context, so texts of Qt itself are changed too.
    // "Bookmarks" has 9 characters and gets a space and 9 / 3 = 3 padding letters: "Bookmarks øøø"
    // between the two direction marks. At least two letters are added, so that very short texts
    // grow as well.
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString source = QString::fromUtf8(sourceText);
        // What a catalog of a right-to-left language answers to Qt.
        if (source == QLatin1String("QT_LAYOUT_DIRECTION")) {
            return QStringLiteral("RTL");
        }
        // The mnemonic and the placeholders stay as they are; the padding
        // goes before a final ellipsis.
        QString text = source;
        // The position before a final ellipsis, or else the end. "&New Folder…" has 12 characters,
        // so the insertion is at 11 with 12 / 3 = 4 letters, giving "&New Folder øøøø…".
        const qsizetype end = text.endsWith(QChar(0x2026)) ? text.size() - 1 : text.size();
        text.insert(end, QLatin1Char(' ') + QString(qMax<qsizetype>(2, source.size() / 3), QChar(0x00F8)));
        // The closing character, POP DIRECTIONAL FORMATTING, ends the override, so text appended
        // after the translation keeps its own direction.
        return s_pseudoMark + text + QChar(0x202C);
    }
};

// Reports one fixed page, open in a single tab, and ignores activation, since the cases look at
// menus without choosing an entry.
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
    bool hasTabs() const override
    {
        return true;
    }
    QList<FutureBookmark> activeTabList() const override
    {
        return {FutureBookmark(QStringLiteral("Page"), QUrl(QStringLiteral("https://page.example/")), QString())};
    }
    void activateBookmark(const VelBookmark &, Qt::MouseButtons, Qt::KeyboardModifiers) override
    {
    }
};

// Entries that show bookmark data (titles of bookmarks and folders) rather
// than texts of the libraries.
bool showsData(QAction *action)
{
    // Asks for the runtime type, because the entries arrive as plain QAction pointers. Titles of
    // bookmarks are not translated, so without this test they would fail the check for the pseudo
    // mark.
    return dynamic_cast<VelBookmarkActionInterface *>(action) != nullptr;
}

QString plain(QString text)
{
    // The ampersand of a mnemonic is not drawn, so it must not count towards the width an entry
    // needs.
    return text.remove(QLatin1Char('&'));
}
}

class tst_VelLanguageLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void dialog_data();
    void dialog();
    void menus_data();
    void menus();

private:
    void addLanguages();
    void installLanguage(const QString &language);
    bool pseudo() const;
    void verifyFits(QWidget *window, const QString &where);
    void verifyMirrored(QWidget *window, const QString &where);
    void verifyMenu(QMenu *menu, const QString &where);

    QTemporaryDir m_dir;
    QByteArray m_path;
    // Qt keeps only pointers to installed translators, so this list owns them for as long as they
    // are installed. cleanup() removes them from the application before destroying them.
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    std::unique_ptr<VelBookmarkManager> m_manager;
    VelBookmarkGroup m_folder;
    VelBookmark m_bookmark;
    Owner m_owner;
};

void tst_VelLanguageLayout::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
    QVERIFY2(QFile::exists(QStringLiteral(VEL_CATALOG_BUILD_DIR "/locale/de/LC_MESSAGES/velbookmarkswidgets6_qt.qm")),
             "catalogs not built");

    // A stand-in for the bookmark editor, so that the menus offer its command.
    const QString binDir = m_dir.filePath(QStringLiteral("bin"));
    // The script does nothing and succeeds. It is closed before it is made executable, and its
    // folder goes to the front of PATH so that it is found before an installed editor.
    // cleanupTestCase() restores the saved PATH.
    QVERIFY(QDir().mkpath(binDir));
    QFile editor(binDir + QLatin1String("/veleditbookmarks"));
    QVERIFY(editor.open(QIODevice::WriteOnly));
    editor.write("#!/bin/sh\nexit 0\n");
    editor.close();
    QVERIFY(editor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(binDir) + ':' + m_path);
}

void tst_VelLanguageLayout::init()
{
    // Runs before each data row. Without the removal, the bookmarks saved by the previous row
    // would be loaded and pile up.
    QFile::remove(m_dir.filePath(QStringLiteral("bookmarks.xml")));
    m_manager = std::make_unique<VelBookmarkManager>(m_dir.filePath(QStringLiteral("bookmarks.xml")));
    VelBookmarkGroup root = m_manager->root();
    // The folder also matters to verifyMirrored(), which compares the first item of the folder
    // tree with a child and fails when there is none.
    m_folder = root.createNewFolder(QStringLiteral("Folder"));
    m_folder.createNewFolder(QStringLiteral("Inner"));
    m_folder.addBookmark(QStringLiteral("Inside"), QUrl(QStringLiteral("https://inside.example/")), QString());
    m_bookmark = root.addBookmark(QStringLiteral("Example"), QUrl(QStringLiteral("https://example.org/")), QString());
    QVERIFY(m_manager->save());
}

void tst_VelLanguageLayout::cleanup()
{
    for (const auto &translator : m_translators) {
        QCoreApplication::removeTranslator(translator.get());
    }
    m_translators.clear();
    // The direction is a setting of the whole application, so the pseudo row would otherwise leave
    // later cases mirrored.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // Both came from the manager's bookmarks, so they are let go before the manager is destroyed.
    m_folder = VelBookmarkGroup();
    m_bookmark = VelBookmark();
    m_manager.reset();
}

void tst_VelLanguageLayout::cleanupTestCase()
{
    qputenv("PATH", m_path);
}

void tst_VelLanguageLayout::addLanguages()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(VEL_CATALOG_LANGUAGES).split(QLatin1Char(','))) {
        QTest::newRow(qPrintable(language)) << language;
    }
    QTest::newRow("pseudo-rtl") << s_pseudo;
}

// A failed check leaves just this function: the failure is recorded, but the calling test goes on.
// Both catalogs are needed, since a window can show texts of either library.
void tst_VelLanguageLayout::installLanguage(const QString &language)
{
    if (language == s_pseudo) {
        m_translators.push_back(std::make_unique<PseudoTranslator>());
    } else {
        for (const char *catalog : {"velbookmarks6_qt", "velbookmarkswidgets6_qt"}) {
            auto translator = std::make_unique<QTranslator>();
            const QString path = QStringLiteral(VEL_CATALOG_BUILD_DIR "/locale/") + language
                + QLatin1String("/LC_MESSAGES/") + QLatin1String(catalog) + QLatin1String(".qm");
            QVERIFY2(translator->load(path, QString(), QString(), QString()), qPrintable(path));
            m_translators.push_back(std::move(translator));
        }
    }
    for (const auto &translator : m_translators) {
        // The English catalogs hold no translations; Qt refuses empty ones.
        QVERIFY(translator->isEmpty() || QCoreApplication::installTranslator(translator.get()));
    }
    if (pseudo()) {
        // Set explicitly, in addition to the translator's answer to QT_LAYOUT_DIRECTION, so that
        // windows made afterwards are right-to-left in any case.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
}

bool tst_VelLanguageLayout::pseudo() const
{
    return QTest::currentDataTag() == s_pseudo;
}

// Each label and button is at least as large as its text needs, and the
// window lies on the screen.
void tst_VelLanguageLayout::verifyFits(QWidget *window, const QString &where)
{
    // The available area leaves out space reserved by the desktop, such as panels. Only the size
    // is compared here, not the position.
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(window->width() <= screen.width() && window->height() <= screen.height(),
             qPrintable(QStringLiteral("%1: %2x%3 on a screen of %4x%5")
                            .arg(where)
                            .arg(window->width())
                            .arg(window->height())
                            .arg(screen.width())
                            .arg(screen.height())));
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // Hidden widgets may never have been laid out, so their sizes say nothing, and an empty
        // label has no text to cut off.
        if (!label->isVisible() || label->text().isEmpty()) {
            continue;
        }
        const QString what = where + QLatin1String(": label ") + label->text();
        QVERIFY2(hasGlyphs(label->text(), label->font()), qPrintable(what + QLatin1String(" lacks a font")));
        // A wrapping label may be narrower than its text, so what counts is whether it is tall
        // enough for the lines at its present width. A label that does not wrap needs its full
        // width instead.
        if (label->wordWrap()) {
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(what));
        } else {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(what));
        }
        if (pseudo()) {
            QVERIFY2(label->text().startsWith(s_pseudoMark), qPrintable(what + QLatin1String(" is not translated")));
        }
    }
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        if (!button->isVisible() || button->text().isEmpty()) {
            continue;
        }
        const QString what = where + QLatin1String(": button ") + button->text();
        QVERIFY2(hasGlyphs(button->text(), button->font()), qPrintable(what + QLatin1String(" lacks a font")));
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(what));
        QVERIFY2(button->height() >= button->sizeHint().height(), qPrintable(what));
        if (pseudo()) {
            QVERIFY2(button->text().startsWith(s_pseudoMark), qPrintable(what + QLatin1String(" is not translated")));
        }
    }
    if (pseudo()) {
        QVERIFY2(window->windowTitle().startsWith(s_pseudoMark), qPrintable(where + QLatin1String(": title")));
    }
}

// In a right-to-left layout each label stands to the right of the field
// beside it and the folder tree indents to the left.
void tst_VelLanguageLayout::verifyMirrored(QWidget *window, const QString &where)
{
    QVERIFY2(window->isRightToLeft(), qPrintable(where));
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // A label beside its field (not above it, as in an input dialog).
        if (label->isVisible() && label->buddy() && label->buddy()->isVisible()
            && label->geometry().top() < label->buddy()->geometry().bottom()
            && label->buddy()->geometry().top() < label->geometry().bottom()) {
            QVERIFY2(label->buddy()->isRightToLeft(), qPrintable(where));
            QVERIFY2(label->geometry().left() >= label->buddy()->geometry().right(),
                     qPrintable(where + QLatin1String(": label ") + label->text() + QLatin1String(" not right of its field")));
        }
    }
    if (auto *tree = window->findChild<QTreeWidget *>(); tree && tree->isVisible()) {
        QTreeWidgetItem *root = tree->topLevelItem(0);
        QVERIFY(root && root->childCount() > 0);
        const QRect rootRect = tree->visualItemRect(root);
        const QRect childRect = tree->visualItemRect(root->child(0));
        // Mirrored indentation takes space from the right, so a child ends further left than its
        // parent. In a left-to-right tree the left edges differ instead, and this strict
        // comparison fails.
        QVERIFY2(childRect.right() < rootRect.right(), qPrintable(where + QLatin1String(": folder tree not mirrored")));
    }
}

void tst_VelLanguageLayout::dialog_data()
{
    addLanguages();
}

// The dialog in each of its uses, and the question of its new-folder button.
void tst_VelLanguageLayout::dialog()
{
    QFETCH(QString, language);
    installLanguage(language);

    int checked = 0;
    // Builds a handler for one dialog. The description is copied into it, while the counter is
    // shared by reference with the whole test. A failed check inside the helpers returns only from
    // the helper, so the dialog is still counted and rejected.
    const auto check = [this, &checked](const QString &where) {
        return [this, &checked, where](QDialog *shown) {
            verifyFits(shown, where);
            if (pseudo()) {
                verifyMirrored(shown, where);
            }
            ++checked;
            shown->reject();
        };
    };

    {
        VelBookmarkDialog dialog(m_manager.get());
        // The handler has to be in place before the next call opens the dialog. Rejecting the
        // dialog in the handler ends it without accepting anything, so the later blocks work on
        // the same bookmarks.
        onModal<QDialog>(check(QStringLiteral("add bookmark")));
        dialog.addBookmark(QStringLiteral("Example"), QUrl(QStringLiteral("https://example.org/")), QString(), m_folder);
    }
    {
        VelBookmarkDialog dialog(m_manager.get());
        onModal<QDialog>(check(QStringLiteral("properties")));
        dialog.editBookmark(m_bookmark);
    }
    {
        VelBookmarkDialog dialog(m_manager.get());
        onModal<QDialog>(check(QStringLiteral("new folder")));
        dialog.createNewFolder(QString(), m_folder);
    }
    {
        VelBookmarkDialog dialog(m_manager.get());
        // The select-folder dialog, then the question its button asks.
        onModal<QDialog>([&](QDialog *shown) {
            verifyFits(shown, QStringLiteral("select folder"));
            if (pseudo()) {
                verifyMirrored(shown, QStringLiteral("select folder"));
            }
            ++checked;
            QPushButton *newFolder = nullptr;
            auto *box = shown->findChild<QDialogButtonBox *>();
            for (QAbstractButton *button : box->buttons()) {
                // The button is found by its role, because its text changes with the language.
                if (box->buttonRole(button) == QDialogButtonBox::ActionRole) {
                    newFolder = qobject_cast<QPushButton *>(button);
                }
            }
            QVERIFY(newFolder);
            // Prepared before the click, as the click opens the question on top of the dialog that
            // is still open. The question is rejected first, then the outer dialog.
            onModal<QInputDialog>(check(QStringLiteral("new folder question")));
            newFolder->click();
            shown->reject();
        });
        dialog.selectFolder(m_folder);
    }
    // Four dialogs and one question. A handler that never ran would leave its checks out
    // unnoticed, and this count reveals that.
    QCOMPARE(checked, 5);
}

// A popped-up menu shows every entry's whole text and lies on the screen.
void tst_VelLanguageLayout::verifyMenu(QMenu *menu, const QString &where)
{
    // popup() returns at once, unlike exec(), so the test can go on to examine the open menu.
    // Entry positions are read only after the menu has become visible.
    menu->popup(QPoint(300, 20));
    QTRY_VERIFY2(menu->isVisible(), qPrintable(where));
    const QRect screen = menu->screen()->availableGeometry();
    QVERIFY2(screen.contains(menu->geometry()), qPrintable(where + QLatin1String(": off the screen")));
    QCOMPARE(menu->isRightToLeft(), pseudo());
    int commands = 0;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible() || showsData(action)) {
            continue;
        }
        const QString what = where + QLatin1String(": ") + action->text();
        QVERIFY2(hasGlyphs(action->text(), menu->font()), qPrintable(what + QLatin1String(" lacks a font")));
        const QRect entry = menu->actionGeometry(action);
        // Compares the width of the entry's row with the bare text in the menu's font, so a row
        // narrower than its text means a cut-off entry.
        QVERIFY2(entry.width() >= menu->fontMetrics().horizontalAdvance(plain(action->text())), qPrintable(what));
        if (pseudo()) {
            QVERIFY2(action->text().startsWith(s_pseudoMark), qPrintable(what + QLatin1String(" is not translated")));
            QVERIFY2(action->toolTip().startsWith(s_pseudoMark), qPrintable(what + QLatin1String(": tooltip")));
        }
        ++commands;
    }
    // A menu holding just separators and bookmark titles would pass the loop without a single
    // check.
    QVERIFY2(commands > 0, qPrintable(where));
    menu->hide();
}

void tst_VelLanguageLayout::menus_data()
{
    addLanguages();
}

void tst_VelLanguageLayout::menus()
{
    QFETCH(QString, language);
    installLanguage(language);

    QMenu rootMenu;
    VelBookmarkMenu root(m_manager.get(), &m_owner, &rootMenu);
    QVERIFY(root.editBookmarksAction());
    verifyMenu(&rootMenu, QStringLiteral("root menu"));

    QMenu folderMenu;
    // The address selects the folder whose contents the menu shows. The object is declared after
    // its QMenu, so it is destroyed before the menu it works on.
    VelBookmarkMenu folder(m_manager.get(), &m_owner, &folderMenu, m_folder.address());
    verifyMenu(&folderMenu, QStringLiteral("folder menu"));

    // Context menus delete themselves once closed.
    QPointer<VelBookmarkContextMenu> context = new VelBookmarkContextMenu(m_folder, m_manager.get(), &m_owner);
    verifyMenu(context, QStringLiteral("folder context menu"));
    // verifyMenu() has hidden the menu, which may already have deleted itself. The QPointer is
    // null in that case and deleting null does nothing; otherwise the menu is deleted here, before
    // the next one is made.
    delete context.data();
    context = new VelBookmarkContextMenu(m_bookmark, m_manager.get(), &m_owner);
    verifyMenu(context, QStringLiteral("bookmark context menu"));
    delete context.data();
}

QTEST_MAIN(tst_VelLanguageLayout)

#include "tst_vellanguagelayout.moc"
