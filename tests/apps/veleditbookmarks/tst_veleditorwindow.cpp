/*
 * Drives the bookmark editor's main window the way a user does, by its actions, keys, mouse clicks
 * and dialogs, and checks the tree, the selection, the undo history and the file. A test opens a
 * window on a freshly written file, selects rows by address, triggers an action by its name and
 * compares the outline of the filtered tree. An edit is written to the file at once, so many tests
 * save first, to have the bytes in the manager's own form, and expect them back after undo. Modal
 * dialogs block the caller, so their answers are queued beforehand and given from a timer.
 */
#include "core/io/browsertestutils.h"
#include "editortestutils.h"
#include "veleditordocument.h"
#include "veleditorduplicatesdialog.h"
#include "veleditorproxymodel.h"
#include "veleditorwindow.h"

#include "velbookmarkbackups.h"
#include "velbookmarkmanager.h"
#include "velbookmarkmodel.h"
#include "velhtmlbookmarkimporter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QUndoStack>

#include <sys/stat.h>

using namespace EditorTest;

namespace
{
// Answers the deletion question for the user.
class TestWindow : public VelEditorWindow
{
public:
    using VelEditorWindow::VelEditorWindow;
    // What the next question returns; with true the deletion goes ahead.
    bool answer = true;
    // Counts the questions, so that a test can tell a deletion made without asking from one that
    // was confirmed.
    int asked = 0;

protected:
    // Replaces the modal message box, which would block the test here. The box itself is covered
    // by deletionQuestion(), which uses the plain window class.
    bool confirmDeletion(const VelBookmark::List &) override
    {
        ++asked;
        return answer;
    }
};

// Answers, one after the other, the modal dialogs that an action opens, from
// a timer, so that their exec() does not block the test. A dialog that an
// answer leaves open is rejected.
class DialogAnswers : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;

    // Has to exist before the action is triggered, since the action returns only after its dialogs
    // are closed. The timer keeps running, so one object serves a file dialog, a question and a
    // message in turn.
    explicit DialogAnswers(const QList<Answer> &answers)
        : m_answers(answers)
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswers::answerNext);
        m_timer.start(10);
    }

    // To be compared with the number of answers given: a dialog that never came up leaves an
    // answer unused and the count too low.
    int answered() const { return m_answered; }

private:
    void answerNext()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // Waits for the next tick when there is nothing new to answer. A dialog already answered
        // may stay the active one for some ticks while it closes, and must not use up the answer
        // meant for the next.
        if (!modal || !modal->isVisible() || modal == m_last || m_answers.isEmpty())
            return;
        // Noted before the answer runs: an answer that waits for something, as the one for the
        // backups does, spins the event loop, and the timer then fires again with the same dialog
        // still open.
        m_last = modal;
        ++m_answered;
        // Takes the answer off the list before calling it, so a further dialog that opens
        // meanwhile gets the one after it.
        m_answers.takeFirst()(modal);
        auto *dialog = qobject_cast<QDialog *>(modal);
        // Reached when an answer only looks at the dialog, or when a failed check made it return
        // early. Without the reject, exec() would go on and the test would hang.
        if (dialog && dialog->isVisible())
            dialog->reject();
    }

    QList<Answer> m_answers;
    // Turns null when the dialog is deleted, so a later dialog that happens to get the same
    // address is not mistaken for it.
    QPointer<QWidget> m_last;
    QTimer m_timer;
    int m_answered = 0;
};

// Looks in the File menu itself, not through VelEditorWindow::action(), so that a null result also
// reveals an action that exists but is not offered there. The title is compared with its mnemonic,
// as "&File".
QAction *fileMenuAction(const VelEditorWindow &window, const QString &name)
{
    const QList<QMenu *> menus = window.menuBar()->findChildren<QMenu *>();
    for (const QMenu *menu : menus) {
        if (menu->title() != QLatin1String("&File"))
            continue;
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            if (action->objectName() == name)
                return action;
        }
    }
    return nullptr;
}

// Picks @p path in a file dialog of @p mode.
DialogAnswers::Answer pickFile(QFileDialog::AcceptMode mode, const QString &title, const QString &path)
{
    // Captures copies, since the function has long returned when the timer calls this. A failed
    // check leaves only the lambda; DialogAnswers then rejects the dialog.
    return [=](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), mode);
        QCOMPARE(dialog->windowTitle(), title);
        QVERIFY(dialog->nameFilters().value(0).contains(QLatin1String("*.html")));
        // With no path the dialog is left open, and DialogAnswers rejects it, as a user who
        // cancels would.
        if (path.isEmpty())
            return;
        // The dialog leaves a name being typed alone: once its window is
        // active, its name field has the focus.
        if (QWidget *focus = dialog->focusWidget())
            focus->clearFocus();
        dialog->selectFile(path);
        QCOMPARE(dialog->selectedFiles(), QStringList{path});
        // QFileDialog's own accept(), which checks the choice, is reached through QDialog's.
        static_cast<QDialog *>(dialog)->accept();
    };
}

// Reads a message box into @p text and @p icon, then closes it.
DialogAnswers::Answer readMessage(QString &text, QMessageBox::Icon &icon)
{
    // Writes through references, so the caller's variables have to outlive the dialog. The format
    // must be plain text because file and bookmark names go into the message, and markup in them
    // would otherwise be rendered.
    return [&text, &icon](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        QVERIFY(box);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    };
}
}

class tst_VelEditorWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void tree_data();
    void tree();
    void outsideChangeKeepsSelectionAndExpansion();
    void deletionQuestion_data();
    void deletionQuestion();
    void newItems_data();
    void newItems();
    void copyCutAndPaste();
    void duplicatesMergedAsOneStep();
    void restoreOffersTheDatedBackups();
    void keywordAndTagsAreEdited();
    void pasteUrlsOfAnotherProgram();
    void sortTheCurrentFolder();
    void filterWhileTyping();
    void shortcuts();
    void newBookmarkAsksForItsLocation_data();
    void newBookmarkAsksForItsLocation();
    void newFolderIsOneStep();
    void doubleClickAndF2Edit();
    void renameBeingTypedSurvivesOutsideChange_data();
    void renameBeingTypedSurvivesOutsideChange();
    void pasteIntoASelectedFolder();
    void deleteSelectsTheNextRow_data();
    void deleteSelectsTheNextRow();
    void escapeClearsTheFilter();
    void saveErrorIsShownOnce();
    void readOnlyFileOpensReadOnly_data();
    void readOnlyFileOpensReadOnly();
    void noticeIsShown();
    void noticeOverTheWindowUntilSaved();
    void importFromTheMenu_data();
    void importFromTheMenu();
    void exportFromTheMenu_data();
    void exportFromTheMenu();
    void importFromBrowser_data();
    void importFromBrowser();

private:
    // Options for a window on the fixture file; @p browser decides whether the columns for visits
    // are shown.
    VelEditorCommandLine::Options options(bool browser = true) const;
    // Makes exactly these rows the selection and the first of them the current one; an empty list
    // clears both. An address that is filtered out fails the test.
    static void selectAddresses(VelEditorWindow &window, const QStringList &addresses);
    static QString names(const VelEditorWindow &window) { return outline(window.proxyModel()); }
    static bool isEditing(const VelEditorWindow &window);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_VelEditorWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Only Qt's own file dialog can be answered by the tests.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_VelEditorWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(m_dir->isValid(), qPrintable(m_dir->errorString()));
    m_path = m_dir->filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(m_path, fixture));
}

void tst_VelEditorWindow::cleanup()
{
    // The clipboard outlives the window, and what one test copied would be there to paste in the
    // next.
    QGuiApplication::clipboard()->clear();
}

VelEditorCommandLine::Options tst_VelEditorWindow::options(bool browser) const
{
    VelEditorCommandLine::Options options;
    options.caption = QStringLiteral("Test Host");
    options.browser = browser;
    options.file = m_path;
    return options;
}

void tst_VelEditorWindow::selectAddresses(VelEditorWindow &window, const QStringList &addresses)
{
    QItemSelection selection;
    for (const QString &address : addresses) {
        const QModelIndex index =
            window.proxyModel()->mapFromSource(window.document()->model()->indexForAddress(address));
        // Leaves only this helper when it fails; the calling test goes on, though it is marked as
        // failed.
        QVERIFY2(index.isValid(), qPrintable(address));
        selection.select(index, index);
    }
    QItemSelectionModel *model = window.view()->selectionModel();
    // Sets the current index without touching the selection, which the next call then replaces as
    // a whole.
    model->setCurrentIndex(selection.isEmpty() ? QModelIndex() : QModelIndex(selection.first().topLeft()),
                           QItemSelectionModel::NoUpdate);
    // The selection was built from first-column cells; Rows widens it to complete rows, as a click
    // in the tree gives.
    model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// An editor of the view's delegate is open on some cell.
bool tst_VelEditorWindow::isEditing(const VelEditorWindow &window)
{
    // The view makes its editors children of the viewport. One that was closed can still be there,
    // hidden, until it is deleted, so being found is not enough.
    const QList<QLineEdit *> editors = window.view()->viewport()->findChildren<QLineEdit *>();
    return std::any_of(editors.cbegin(), editors.cend(), [](const QLineEdit *e) { return e->isVisible(); });
}

void tst_VelEditorWindow::tree_data()
{
    QTest::addColumn<bool>("browser");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("browser") << true << QStringList{"Name", "Location", "Comment", "Visits", "Last visited", "Added"};
    // Without the browser option the two columns about visits are left out; the remaining ones
    // keep their order.
    QTest::newRow("no browser") << false << QStringList{"Name", "Location", "Comment", "Added"};
}

void tst_VelEditorWindow::tree()
{
    QFETCH(bool, browser);
    QFETCH(QStringList, headers);
    VelEditorWindow window(options(browser));
    QCOMPARE(window.windowTitle(), QStringLiteral("bookmarks.xml \u2014 Test Host"));
    QAbstractItemModel *model = window.view()->model();
    // Asks the view, not the model, because the columns are hidden and not removed. It is a lambda
    // so that the same list can be read again after the file is rewritten.
    const auto shown = [&]() {
        QStringList shownHeaders;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (!window.view()->isColumnHidden(column))
                shownHeaders.append(model->headerData(column, Qt::Horizontal).toString());
        }
        return shownHeaders;
    };
    QCOMPARE(shown(), headers);
    QCOMPARE(names(window), QStringLiteral("Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo,No location,,Empty[]"));
    // Folders open as the file stores them.
    QCOMPARE(window.expandedAddresses(), (QStringList{QStringLiteral("/0"), QStringLiteral("/5")}));
    // No row is current at the start; commands such as a new separator then work on the end of the
    // tree.
    QCOMPARE(window.currentAddress(), QString());

    const QModelIndex alpha = window.proxyModel()->mapFromSource(window.document()->model()->indexForAddress(
        QStringLiteral("/0/0")));
    QCOMPARE(alpha.siblingAtColumn(VelBookmarkModel::LocationColumn).data().toString(),
             QStringLiteral("https://alpha.example/"));
    // Read only where the option shows these columns.
    if (browser) {
        QCOMPARE(alpha.siblingAtColumn(VelBookmarkModel::VisitsColumn).data().toInt(), 3);
        QCOMPARE(alpha.siblingAtColumn(VelBookmarkModel::LastVisitedColumn).data().toDateTime(),
                 QDateTime::fromSecsSinceEpoch(1700000000));
    }
    QVERIFY(window.view()->dragEnabled());
    // A drag within the tree moves items unless the user asks for a copy.
    QCOMPARE(window.view()->defaultDropAction(), Qt::MoveAction);
    // The model is reset when another program rewrites the file: the columns stay as they were.
    QVERIFY(writeFile(m_path, readFile(m_path).replace("Echo", "Echo2")));
    // Polled, since the change to the file is noticed from the event loop.
    QTRY_VERIFY(names(window).contains(QStringLiteral("Echo2")));
    QCOMPARE(shown(), headers);
}

void tst_VelEditorWindow::outsideChangeKeepsSelectionAndExpansion()
{
    VelEditorWindow window(options());
    // Selecting by address also opens the folders on the way: Closed, stored folded, becomes
    // expanded here and has to stay so.
    QVERIFY(window.selectAddress(QStringLiteral("/0/1/0")));
    selectAddresses(window, {QStringLiteral("/0/1/0"), QStringLiteral("/2")});
    QCOMPARE(window.expandedAddresses(), (QStringList{QStringLiteral("/0"), QStringLiteral("/0/1"), QStringLiteral("/5")}));
    // Counts full reloads, which would drop the history and the view's state. The change below has
    // to do without one.
    QSignalSpy reloaded(window.document(), &VelEditorDocument::reloaded);

    // Another program renames Echo, adds a bookmark and drops the empty folder.
    QByteArray other(fixture);
    other.replace("<title>Echo</title>", "<title>Echo elsewhere</title>");
    other.replace(" <folder folded=\"no\"><title>Empty</title></folder>\n",
                  " <bookmark href=\"https://new.example/\"><title>New</title></bookmark>\n");
    // QSaveFile writes a new file and renames it over the old one, as many programs do. The window
    // has to notice the replacement, not just a write into the file it knows.
    QSaveFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(other);
    QVERIFY(file.commit());

    QTRY_COMPARE(names(window), QStringLiteral("Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo elsewhere,No location,,New"));
    // Applied in place: no new document, nothing of the history to drop.
    QCOMPARE(reloaded.count(), 0);
    // /5 was the open folder Empty and is a plain bookmark now, so it leaves the list; the two
    // folders that are still there stay open.
    QCOMPARE(window.expandedAddresses(), (QStringList{QStringLiteral("/0"), QStringLiteral("/0/1")}));
    QCOMPARE(window.selectedAddresses(), (QStringList{QStringLiteral("/0/1/0"), QStringLiteral("/2")}));
    QCOMPARE(window.currentAddress(), QStringLiteral("/0/1/0"));
    // A change from outside is no step of the user's, so there is nothing to undo.
    QVERIFY(!window.action(QStringLiteral("edit_undo"))->isEnabled());
}

void tst_VelEditorWindow::deletionQuestion_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // Names are the user's text: markup in them shows as it is.
    QTest::newRow("folder with content") << QStringList{"/0/1"} << "Bookmark Folder Deletion"
                                         << "Are you sure you wish to remove the bookmark folder\n\"Closed\"?"
                                         << "Open[Alpha,Bravo],-,<b>Echo</b> & co,No location,,Empty[]";
    // Charlie at /0/1/0 lies inside the selected Closed and goes with it, so the question counts 2
    // items, not 3.
    QTest::newRow("several, one a folder with content")
        << QStringList{"/0/1", "/0/1/0", "/3"} << "Bookmark Deletion"
        << "Are you sure you wish to remove the 2 selected items?"
        << "Open[Alpha,Bravo],-,<b>Echo</b> & co,,Empty[]";
    // Five items are enough to ask; the three bookmarks in the last row are not. Here none of the
    // five is a folder with content, so it is the number that counts.
    QTest::newRow("many") << QStringList{"/1", "/2", "/3", "/4", "/5"} << "Bookmark Deletion"
                          << "Are you sure you wish to remove the 5 selected items?"
                          << "Open[Alpha,Closed[Charlie,delta],Bravo]";
    // Undo brings these back at once: no question.
    QTest::newRow("bookmark") << QStringList{"/2"} << QString() << QString()
                              << "Open[Alpha,Closed[Charlie,delta],Bravo],-,No location,,Empty[]";
    QTest::newRow("separator") << QStringList{"/1"} << QString() << QString()
                               << "Open[Alpha,Closed[Charlie,delta],Bravo],<b>Echo</b> & co,No location,,Empty[]";
    QTest::newRow("empty folder") << QStringList{"/5"} << QString() << QString()
                                  << "Open[Alpha,Closed[Charlie,delta],Bravo],-,<b>Echo</b> & co,No location,";
    // These lie in different folders, and the removal is still a single step.
    QTest::newRow("a few bookmarks") << QStringList{"/0/0", "/0/2", "/2"} << QString() << QString()
                                     << "Open[Closed[Charlie,delta]],-,No location,,Empty[]";
}

void tst_VelEditorWindow::deletionQuestion()
{
    QFETCH(QStringList, selected);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, result);

    VelEditorWindow window(options());
    VelEditorDocument *document = window.document();
    // Gives Echo a name with markup, which the message box and the tree have to show as typed.
    QVERIFY(document->setField(document->manager()->findByAddress(QStringLiteral("/2")), VelBookmarkModel::NameColumn,
                               QStringLiteral("<b>Echo</b> & co")));
    // The rename is only preparation; dropping it lets the counts below start at 0.
    document->undoStack()->clear();
    const QString before = names(window);
    // A row without expected text stands for a deletion that goes through at once.
    const bool asks = !text.isEmpty();

    // Cancel comes first and has to leave the tree and the history alone; then the same selection
    // is deleted for good.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Yes}) {
        selectAddresses(window, selected);
        bool seen = false;
        // The timer fires inside the message box's own event loop, since trigger() does not return
        // before the box is answered.
        QTimer::singleShot(0, this, [&]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            QCOMPARE(box->windowTitle(), title);
            QCOMPARE(box->text(), text);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            box->button(answer)->click();
        });
        window.action(QStringLiteral("edit_delete"))->trigger();
        QCOMPARE(seen, asks);
        // Without a question both passes delete.
        const bool deleted = !asks || answer == QMessageBox::Yes;
        QCOMPARE(names(window), deleted ? result : before);
        QCOMPARE(document->undoStack()->count(), deleted ? 1 : 0);
        // Puts the tree back for the next pass. An undone step still counts in the stack until it
        // is cleared.
        if (deleted) {
            document->undoStack()->undo();
            QCOMPARE(names(window), before);
            document->undoStack()->clear();
        }
    }
}

void tst_VelEditorWindow::newItems_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("editing");
    const QString tail = QStringLiteral(",-,Echo,No location,,Empty[]");
    // "example" shows every bookmark with a location; a new item has none, so the filter gives way.
    QTest::newRow("bookmark in an open folder") << "example" << "/0" << "new_bookmark" << "/0/0"
                                                << "Open[New Bookmark,Alpha,Closed[Charlie,delta],Bravo]" + tail << true;
    // Closed is folded, so the new bookmark goes after it and not into it, where it could not be
    // seen. Pasting differs: it goes into a folded folder too.
    QTest::newRow("bookmark after a closed folder") << "" << "/0/1" << "new_bookmark" << "/0/2"
                                                    << "Open[Alpha,Closed[Charlie,delta],New Bookmark,Bravo]" + tail
                                                    << true;
    // After a bookmark the item becomes the next sibling: Echo is /2, the folder /3.
    QTest::newRow("folder after a bookmark")
        << "example" << "/2" << "new_folder" << "/3"
        << "Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo,New Folder[],No location,,Empty[]" << true;
    // With no current row the item goes to the end of the root: /0 to /5 are taken, so it gets /6.
    // A separator has no name to type, so no editor opens.
    QTest::newRow("separator at the end") << "example" << "" << "new_separator" << "/6"
                                          << "Open[Alpha,Closed[Charlie,delta],Bravo]" + tail + ",-" << false;
}

void tst_VelEditorWindow::newItems()
{
    QFETCH(QString, filter);
    QFETCH(QString, current);
    QFETCH(QString, action);
    QFETCH(QString, address);
    QFETCH(QString, result);
    QFETCH(bool, editing);

    VelEditorWindow window(options());
    window.show();
    // The editor counts as open only when it is visible, which needs the window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setFilterText(filter);
    selectAddresses(window, current.isEmpty() ? QStringList() : QStringList{current});
    window.action(action)->trigger();
    QCOMPARE(window.proxyModel()->filterText(), QString());
    QCOMPARE(names(window), result);
    QCOMPARE(window.currentAddress(), address);
    // The new item replaces the former selection, so that the next command acts on it.
    QCOMPARE(window.selectedAddresses(), QStringList{address});
    QCOMPARE(isEditing(window), editing);
    QCOMPARE(window.document()->undoStack()->count(), 1);
}

void tst_VelEditorWindow::duplicatesMergedAsOneStep()
{
    // Alpha again, spelt another way, with visits of its own.
    QByteArray xml(fixture);
    xml.replace("<folder folded=\"no\"><title>Empty</title>",
                "<bookmark href=\"HTTPS://Alpha.example:443\"><title>Alpha 2</title><desc>Second</desc><info><metadata "
                "owner=\"http://www.velbookmarks.org\"><visit_count>2</visit_count></metadata></info></bookmark>\n"
                " <folder folded=\"no\"><title>Empty</title>");
    // Overwrites the file that init() wrote, before the window reads it.
    QVERIFY(writeFile(m_path, xml));
    VelEditorWindow window(options());
    QVERIFY(window.document()->manager()->save());
    const QByteArray before = readFile(m_path);
    // Values that no dialog can report, so that an answer that never ran shows up in the
    // comparisons below.
    int groupsBefore = -1;
    int groupsAfter = -1;
    int members = -1;
    // Only notes what it sees, and the test compares it after the dialog is closed. The dialog
    // stays open after the merge, which allows the second count; DialogAnswers closes it.
    DialogAnswers answers({[&](QWidget *modal) {
        auto *dialog = qobject_cast<VelEditorDuplicatesDialog *>(modal);
        QVERIFY(dialog);
        groupsBefore = dialog->groupCount();
        members = dialog->findChild<QTreeWidget *>(QStringLiteral("duplicates"))->topLevelItem(0)->childCount();
        dialog->findChild<QPushButton *>(QStringLiteral("merge_button"))->click();
        groupsAfter = dialog->groupCount();
    }});
    window.action(QStringLiteral("edit_find_duplicates"))->trigger();
    QCOMPARE(answers.answered(), 1);
    QCOMPARE(groupsBefore, 1);
    QCOMPARE(members, 2);
    QCOMPARE(groupsAfter, 0);
    QCOMPARE(names(window), QString::fromLatin1(fixtureOutline));
    // A second manager reads the file anew, which shows that the merge was saved and not just made
    // in memory.
    VelBookmarkManager reread(m_path);
    const VelBookmark alpha = reread.findByAddress(QStringLiteral("/0/0"));
    // The visits are added up: 3 of Alpha and 2 of its copy give 5. The comment comes from the
    // copy, so removing the copy loses neither.
    QCOMPARE(alpha.visitCount(), 5);
    QCOMPARE(alpha.description(), QStringLiteral("Second"));
    QCOMPARE(window.document()->undoStack()->count(), 1);
    window.document()->undoStack()->undo();
    QCOMPARE(readFile(m_path), before);
}

void tst_VelEditorWindow::restoreOffersTheDatedBackups()
{
    // Puts two dated copies in place, the older one first. They hold one and two bookmarks, so
    // that the list's counts tell them apart.
    QVERIFY(VelBookmarkBackups::keep(m_path, QDate(2026, 11, 30),
                                     "<xbel><bookmark href='https://a.example/'><title>A</title></bookmark></xbel>", 10));
    QVERIFY(VelBookmarkBackups::keep(m_path, QDate(2026, 12, 1),
                                     "<xbel><bookmark href='https://b.example/'><title>B</title></bookmark>"
                                     "<folder><title>F</title><bookmark href='https://c.example/'><title>C</title></bookmark></folder></xbel>",
                                     10));
    // Removes the backups even when a failed check leaves the test early, so that they do not turn
    // up in another run.
    const auto cleanupBackups = qScopeGuard([this]() { QDir(VelBookmarkBackups::folder(m_path)).removeRecursively(); });
    VelEditorWindow window(options());
    QVERIFY(window.document()->manager()->save());
    const QByteArray before = readFile(m_path);
    QStringList counts;
    DialogAnswers answers({[&](QWidget *modal) {
        auto *list = modal->findChild<QTreeWidget *>(QStringLiteral("backups"));
        QVERIFY(list);
        QCOMPARE(list->topLevelItemCount(), 2);
        // Counted after the dialog showed, newest first.
        QTRY_COMPARE(list->topLevelItem(1)->text(1), QStringLiteral("1"));
        // Folders are not counted: B, and C inside F, make 2.
        counts << list->topLevelItem(0)->text(1) << list->topLevelItem(1)->text(1);
        // The newest backup is the one restored.
        list->setCurrentItem(list->topLevelItem(0));
        modal->findChild<QPushButton *>(QStringLiteral("restore_button"))->click();
    }});
    window.action(QStringLiteral("file_restore"))->trigger();
    QCOMPARE(answers.answered(), 1);
    QCOMPARE(counts, (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    // The restored tree replaces the current one completely; nothing of the fixture is merged into
    // it.
    QCOMPARE(names(window), QStringLiteral("B,F[C]"));
    VelBookmarkManager reread(m_path);
    QCOMPARE(reread.root().first().text(), QStringLiteral("B"));
    // One step of the history.
    QCOMPARE(window.document()->undoStack()->count(), 1);
    window.document()->undoStack()->undo();
    QCOMPARE(readFile(m_path), before);
    QCOMPARE(names(window), QString::fromLatin1(fixtureOutline));
}

void tst_VelEditorWindow::keywordAndTagsAreEdited()
{
    VelEditorWindow window(options());
    QAction *edit = window.action(QStringLiteral("edit_keywords"));
    // Folders and separators have none.
    selectAddresses(window, {QStringLiteral("/0")});
    QVERIFY(!edit->isEnabled());
    selectAddresses(window, {QStringLiteral("/1")});
    QVERIFY(!edit->isEnabled());
    selectAddresses(window, {QStringLiteral("/2")});
    QVERIFY(edit->isEnabled());

    QString shownKeyword;
    DialogAnswers answers({[&](QWidget *modal) {
        // The fields are found by object name, since the dialog is known here only as a widget.
        auto *keyword = modal->findChild<QLineEdit *>(QStringLiteral("keyword"));
        auto *tags = modal->findChild<QLineEdit *>(QStringLiteral("tags"));
        QVERIFY(keyword && tags);
        shownKeyword = keyword->text();
        // One word only: the space is refused as typed.
        QTest::keyClicks(keyword, QStringLiteral("e x"));
        // An empty entry between two commas is dropped, and the blanks around the names with it:
        // two tags remain.
        tags->setText(QStringLiteral("sound, , repeat"));
        // Called by name, because the pointer is a plain QWidget; it stands for pressing the
        // dialog's confirming button.
        QMetaObject::invokeMethod(modal, "accept");
    }});
    edit->trigger();
    QCOMPARE(answers.answered(), 1);
    // Echo starts without a keyword, so the field must be empty before anything is typed.
    QCOMPARE(shownKeyword, QString());
    VelBookmarkManager reread(m_path);
    const VelBookmark echo = reread.findByAddress(QStringLiteral("/2"));
    QCOMPARE(echo.keyword(), QStringLiteral("ex"));
    QCOMPARE(echo.tags(), (QStringList{QStringLiteral("sound"), QStringLiteral("repeat")}));
    // Keyword and tags are set together, and one undo takes both back.
    QCOMPARE(window.document()->undoStack()->count(), 1);
    window.document()->undoStack()->undo();
    QVERIFY(window.document()->manager()->findByAddress(QStringLiteral("/2")).keyword().isEmpty());
}

void tst_VelEditorWindow::copyCutAndPaste()
{
    // Uses the window that counts questions: a cut must not ask, even where Delete might.
    TestWindow window(options());
    selectAddresses(window, {QStringLiteral("/0/0"), QStringLiteral("/0/1")});
    window.action(QStringLiteral("edit_copy"))->trigger();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasFormat(QStringLiteral("application/x-xbel")));
    // The plain URL list lets other programs take the items too; Alpha's location comes first, as
    // in the tree.
    QCOMPARE(data->urls().value(0), QUrl(QStringLiteral("https://alpha.example/")));
    QVERIFY(window.action(QStringLiteral("edit_paste"))->isEnabled());

    // After the current item, which is a bookmark.
    selectAddresses(window, {QStringLiteral("/2")});
    window.action(QStringLiteral("edit_paste"))->trigger();
    QCOMPARE(names(window),
             QStringLiteral("Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo,Alpha,Closed[Charlie,delta],No location,,Empty[]"));
    // The pasted copies become the selection. They follow Echo at /2, hence /3 and /4.
    QCOMPARE(window.selectedAddresses(), (QStringList{QStringLiteral("/3"), QStringLiteral("/4")}));

    // Cut takes the items away without asking; they come back where pasted.
    selectAddresses(window, {QStringLiteral("/0/2")});
    window.action(QStringLiteral("edit_cut"))->trigger();
    QCOMPARE(window.asked, 0);
    // Empty was /5 and was pushed to /7 by the two items pasted before it; the cut inside Open
    // changed nothing at this level.
    selectAddresses(window, {QStringLiteral("/7")});
    window.view()->expand(window.view()->currentIndex());
    window.action(QStringLiteral("edit_paste"))->trigger();
    QCOMPARE(names(window),
             QStringLiteral("Open[Alpha,Closed[Charlie,delta]],-,Echo,Alpha,Closed[Charlie,delta],No location,,Empty[Bravo]"));
    // Paste, cut and paste again; the copy is no edit and adds no step.
    QCOMPARE(window.document()->undoStack()->count(), 3);
    QCOMPARE(window.document()->undoStack()->undoText(), QStringLiteral("Paste"));
}

void tst_VelEditorWindow::pasteUrlsOfAnotherProgram()
{
    VelEditorWindow window(options());
    QVERIFY(window.document()->manager()->save());
    const QByteArray saved = readFile(m_path);
    // The clipboard takes ownership of this object, so it must not live on the stack.
    auto *data = new QMimeData;
    data->setUrls({QUrl(QStringLiteral("https://one.example/")), QUrl(QStringLiteral("file:///tmp/notes.txt"))});
    QGuiApplication::clipboard()->setMimeData(data);
    selectAddresses(window, {QStringLiteral("/0")});
    window.action(QStringLiteral("edit_paste"))->trigger();
    // With Open as the current row the items go in at its start, in the order of the list. The
    // data brings no titles, so the URLs serve as names, a local file's too.
    QCOMPARE(names(window),
             QStringLiteral("Open[https://one.example/,file:///tmp/notes.txt,Alpha,Closed[Charlie,delta],Bravo],-,Echo,"
                            "No location,,Empty[]"));
    QCOMPARE(window.document()->manager()->findByAddress(QStringLiteral("/0/1")).url(),
             QUrl(QStringLiteral("file:///tmp/notes.txt")));
    window.action(QStringLiteral("edit_undo"))->trigger();
    QCOMPARE(readFile(m_path), saved);
}

void tst_VelEditorWindow::sortTheCurrentFolder()
{
    VelEditorWindow window(options());
    // On a bookmark: its folder.
    selectAddresses(window, {QStringLiteral("/0/2")});
    window.action(QStringLiteral("sort_by_name"))->trigger();
    // Only the folder's own children are sorted: Closed moves behind Bravo, while its content and
    // the root stay as they are.
    QCOMPARE(names(window), QStringLiteral("Open[Alpha,Bravo,Closed[Charlie,delta]],-,Echo,No location,,Empty[]"));
    // On a folder: the folder itself.
    selectAddresses(window, {QStringLiteral("/0/2")});
    // The first sort moved Closed from /0/1 to /0/2, so the address that stood for Bravo now names
    // the folder, and /0/2/0 is Charlie.
    QVERIFY(window.document()->setField(window.document()->manager()->findByAddress(QStringLiteral("/0/2/0")),
                                        VelBookmarkModel::NameColumn, QStringLiteral("Zulu")));
    window.action(QStringLiteral("sort_by_name"))->trigger();
    // "delta" comes before "Zulu", which a comparison by character code would turn round: the
    // order does not depend on letter case.
    QCOMPARE(names(window), QStringLiteral("Open[Alpha,Bravo,Closed[delta,Zulu]],-,Echo,No location,,Empty[]"));
}

void tst_VelEditorWindow::filterWhileTyping()
{
    VelEditorWindow window(options());
    window.show();
    // An X server without a window manager activates nothing by itself.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The field is found by its object name and typed into directly, so it needs no focus here.
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("filter"));
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("CHAR"));
    // Polled, as the filter may follow the typing a little later.
    QTRY_COMPARE(window.proxyModel()->filterText(), QStringLiteral("CHAR"));
    QCOMPARE(names(window), QStringLiteral("Open[Closed[Charlie]]"));
    // Matches are shown, however deep.
    QCOMPARE(window.expandedAddresses(), (QStringList{QStringLiteral("/0"), QStringLiteral("/0/1")}));

    edit->clear();
    QTRY_COMPARE(window.proxyModel()->filterText(), QString());
    QCOMPARE(names(window), QStringLiteral("Open[Alpha,Closed[Charlie,delta],Bravo],-,Echo,No location,,Empty[]"));
    // Closed was opened only to show the match, and folds again when the text is gone.
    QCOMPARE(window.expandedAddresses(), (QStringList{QStringLiteral("/0"), QStringLiteral("/5")}));

    window.action(QStringLiteral("edit_find"))->trigger();
    QTRY_VERIFY(edit->hasFocus());
}

void tst_VelEditorWindow::shortcuts()
{
    TestWindow window(options());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The keys are sent to the window; the focus in the tree keeps the filter field from taking
    // Delete or F2 for itself.
    window.view()->setFocus();
    QVERIFY(window.document()->manager()->save());
    const QByteArray saved = readFile(m_path);
    selectAddresses(window, {QStringLiteral("/2")});

    QTest::keySequence(&window, QKeySequence(QKeySequence::Delete));
    // A bookmark goes without a question: undo brings it back.
    QCOMPARE(window.asked, 0);
    QCOMPARE(names(window), QStringLiteral("Open[Alpha,Closed[Charlie,delta],Bravo],-,No location,,Empty[]"));
    // The bytes after the deletion, which both ways to redo have to produce again.
    const QByteArray deleted = readFile(m_path);
    QTest::keySequence(&window, QKeySequence(QKeySequence::Undo));
    QCOMPARE(readFile(m_path), saved);
    // Ctrl+Y has to work beside the platform's own key for redo, which may be another one and is
    // tried below.
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(readFile(m_path), deleted);
    QTest::keySequence(&window, QKeySequence(QKeySequence::Undo));
    QTest::keySequence(&window, QKeySequence(QKeySequence::Redo));
    QCOMPARE(readFile(m_path), deleted);

    selectAddresses(window, {QStringLiteral("/0/0")});
    QTest::keySequence(&window, QKeySequence(Qt::Key_F2));
    QVERIFY(isEditing(window));
    QLineEdit *editor = window.view()->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Alpha"));
    // Replaces the text in one go; Enter then commits it as if typed.
    editor->setText(QStringLiteral("Alpha typed"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits at the next turn of the event loop.
    QTRY_COMPARE(window.document()->manager()->findByAddress(QStringLiteral("/0/0")).fullText(),
                 QStringLiteral("Alpha typed"));
    // The step in the history is named after what was edited.
    QCOMPARE(window.document()->undoStack()->undoText(), QStringLiteral("Rename"));
}

namespace
{
// The editor the user sees, or null. Closed editors that still wait for their deletion are hidden
// and skipped, so a test never types into a dead field.
QLineEdit *openEditor(const VelEditorWindow &window)
{
    const QList<QLineEdit *> editors = window.view()->viewport()->findChildren<QLineEdit *>();
    for (QLineEdit *editor : editors) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}
}

void tst_VelEditorWindow::newBookmarkAsksForItsLocation_data()
{
    QTest::addColumn<QString>("location");
    // The key that ends the location prompt; stored as int because that is what the table's column
    // is declared as.
    QTest::addColumn<int>("locationKey");
    QTest::newRow("location given") << "https://given.example/" << int(Qt::Key_Return);
    QTest::newRow("location left empty") << "" << int(Qt::Key_Return);
    QTest::newRow("location prompt escaped") << "" << int(Qt::Key_Escape);
}

// The name first, then the location; a bookmark left without one is pointed
// out, one given up at its location prompt is removed. Making and naming it
// is one step of the history.
void tst_VelEditorWindow::newBookmarkAsksForItsLocation()
{
    QFETCH(QString, location);
    QFETCH(int, locationKey);
    VelEditorWindow window(options());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString before = names(window);
    QVERIFY(window.document()->manager()->save());
    // Escape at the prompt and undo after it both have to bring these bytes back.
    const QByteArray saved = readFile(m_path);
    selectAddresses(window, {QStringLiteral("/2")});
    window.action(QStringLiteral("new_bookmark"))->trigger();
    // The new bookmark follows Echo at /2.
    QCOMPARE(window.currentAddress(), QStringLiteral("/3"));
    QLineEdit *name = openEditor(window);
    QVERIFY(name);
    QCOMPARE(window.view()->currentIndex().column(), int(VelBookmarkModel::NameColumn));
    name->setText(QStringLiteral("Given"));
    QTest::keyClick(name, Qt::Key_Return);

    // Enter is handled from the event loop: the name is committed, then the window moves on to the
    // location cell.
    QTRY_COMPARE(window.view()->currentIndex().column(), int(VelBookmarkModel::LocationColumn));
    QLineEdit *url = nullptr;
    // The assignment is part of the polled expression, so it is repeated until the second editor
    // is there.
    QTRY_VERIFY((url = openEditor(window)) != nullptr);
    QCOMPARE(window.currentAddress(), QStringLiteral("/3"));
    url->setText(location);
    QTest::keyClick(url, Qt::Key(locationKey));
    QUndoStack *history = window.document()->undoStack();
    // Giving up at this prompt takes the bookmark away together with its step, so that no undo or
    // redo can bring back a half-made item.
    if (locationKey == Qt::Key_Escape) {
        QTRY_COMPARE(names(window), before);
        QCOMPARE(history->count(), 0);
        QCOMPARE(readFile(m_path), saved);
        return;
    }
    // Fetched once and then polled: the object stands for the element in the document, so it shows
    // what the editor commits later.
    const VelBookmark made = window.document()->manager()->findByAddress(QStringLiteral("/3"));
    QTRY_COMPARE(made.fullText(), QStringLiteral("Given"));
    // Enter on an empty field keeps the bookmark, and the status bar tells that something is still
    // missing.
    if (location.isEmpty()) {
        QTRY_VERIFY(window.statusBar()->currentMessage().contains(QLatin1String("has no location yet")));
        QVERIFY(made.url().isEmpty());
    } else {
        QTRY_COMPARE(made.url(), QUrl(location));
    }
    // Creation, name and location count as one step, named after the creation.
    QCOMPARE(history->count(), 1);
    QCOMPARE(history->undoText(), QStringLiteral("New Bookmark"));
    history->undo();
    QCOMPARE(names(window), before);
    QCOMPARE(readFile(m_path), saved);
    // Redo brings the bookmark back with its typed name, not with the default one it was created
    // with.
    history->redo();
    QCOMPARE(window.document()->manager()->findByAddress(QStringLiteral("/3")).fullText(), QStringLiteral("Given"));

    // A later rename of it is a step of its own.
    QVERIFY(window.document()->setField(window.document()->manager()->findByAddress(QStringLiteral("/3")),
                                        VelBookmarkModel::NameColumn, QStringLiteral("Renamed")));
    // Edits are joined to the creation only while the prompts are open; this one must not be
    // swallowed by that step.
    QCOMPARE(history->count(), 2);
}

// A new folder and the name typed for it are one step.
void tst_VelEditorWindow::newFolderIsOneStep()
{
    VelEditorWindow window(options());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString before = names(window);
    selectAddresses(window, {QStringLiteral("/2")});
    window.action(QStringLiteral("new_folder"))->trigger();
    // Found at once, without polling: the action itself opens the editor.
    QLineEdit *name = openEditor(window);
    QVERIFY(name);
    name->setText(QStringLiteral("Named"));
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_COMPARE(window.document()->manager()->findByAddress(QStringLiteral("/3")).fullText(), QStringLiteral("Named"));
    // A folder has no location, so no second prompt may follow the name.
    QTRY_VERIFY(!isEditing(window));
    QUndoStack *history = window.document()->undoStack();
    QCOMPARE(history->count(), 1);
    history->undo();
    // One undo removes the folder; a separate rename step would have left it under its default
    // name.
    QCOMPARE(names(window), before);
}

void tst_VelEditorWindow::doubleClickAndF2Edit()
{
    VelEditorWindow window(options());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTreeView *view = window.view();
    // Computes the index anew at each call, since the plain indexes do not survive changes of the
    // tree.
    const auto cell = [&](const QString &address, int column) {
        return window.proxyModel()->mapFromSource(window.document()->model()->indexForAddress(address, column));
    };
    // A user's double click: a click, then the second press that makes it double.
    const auto doubleClick = [view](const QPoint &pos) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    };

    // On a bookmark, anywhere in its row: its name.
    const QRect echoLocation = view->visualRect(cell(QStringLiteral("/2"), VelBookmarkModel::LocationColumn));
    doubleClick(echoLocation.center());
    QTRY_VERIFY(openEditor(window));
    QCOMPARE(openEditor(window)->text(), QStringLiteral("Echo"));
    // Leaves the name unchanged, so the next part starts without an open editor.
    QTest::keyClick(openEditor(window), Qt::Key_Escape);
    QTRY_VERIFY(!openEditor(window));

    // On a folder: it opens or closes, and nothing is edited.
    const QModelIndex closed = cell(QStringLiteral("/0/1"), VelBookmarkModel::NameColumn);
    QVERIFY(!view->isExpanded(closed));
    doubleClick(view->visualRect(closed).center());
    QTRY_VERIFY(view->isExpanded(closed));
    // The folder takes the double click for itself; an editor opening as well would get in the
    // way.
    QVERIFY(!openEditor(window));

    // F2 edits the current column, the location too.
    view->setFocus();
    // Unlike the double click, the key respects the column, which makes it the way to edit a
    // location.
    view->setCurrentIndex(cell(QStringLiteral("/2"), VelBookmarkModel::LocationColumn));
    QTest::keyClick(view, Qt::Key_F2);
    QTRY_VERIFY(openEditor(window));
    QCOMPARE(openEditor(window)->text(), QStringLiteral("https://echo.example/path"));
    openEditor(window)->setText(QStringLiteral("https://echo.example/typed"));
    QTest::keyClick(openEditor(window), Qt::Key_Return);
    QTRY_COMPARE(window.document()->manager()->findByAddress(QStringLiteral("/2")).url(),
                 QUrl(QStringLiteral("https://echo.example/typed")));
}

void tst_VelEditorWindow::renameBeingTypedSurvivesOutsideChange_data()
{
    // Another program's change: a pattern of the file and what replaces it.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("typedName"); // the item's name once Enter is pressed; empty: the item is gone
    QTest::addColumn<QString>("outline");

    QTest::newRow("another item renamed") << "<title>Bravo</title>" << "<title>Bravo elsewhere</title>" << "/2"
                                          << "Open[Alpha,Closed[Charlie,delta],Bravo elsewhere],-,Typed,No location,,Empty[]";
    // The new bookmark is put before the separator, so Echo moves from /2 to /3 while its name is
    // being typed.
    QTest::newRow("items added before it")
        << "<separator/>" << "<bookmark href=\"https://new.example/\"><title>New</title></bookmark><separator/>" << "/3"
        << "Open[Alpha,Closed[Charlie,delta],Bravo],New,-,Typed,No location,,Empty[]";
    // Both sides rename Echo. The user's text is committed last, by Enter, and wins.
    QTest::newRow("the same item renamed") << "<title>Echo</title>" << "<title>Echo elsewhere</title>" << "/2"
                                           << "Open[Alpha,Closed[Charlie,delta],Bravo],-,Typed,No location,,Empty[]";
    // Gone: its row and the field on it go, and the name typed goes to no
    // other item.
    QTest::newRow("the item removed") << "<bookmark href=\"https://echo.example/path\">.*?</bookmark>" << QString() << QString()
                                      << "Open[Alpha,Closed[Charlie,delta],Bravo],-,No location,,Empty[]";
}

// A rename being typed when another program writes the file: the field stays
// open with its text, and Enter renames the same item if it is still there.
void tst_VelEditorWindow::renameBeingTypedSurvivesOutsideChange()
{
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, typedName);
    QFETCH(QString, outline);

    VelEditorWindow window(options());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTreeView *view = window.view();
    // Held across the change to compare identities afterwards: the item at the new address has to
    // be this very one, not one that looks the same.
    const VelBookmark echo = window.document()->manager()->findByAddress(QStringLiteral("/2"));
    view->setFocus();
    view->setCurrentIndex(
        window.proxyModel()->mapFromSource(window.document()->model()->indexForAddress(QStringLiteral("/2"), VelBookmarkModel::NameColumn)));
    QTest::keyClick(view, Qt::Key_F2);
    QTRY_VERIFY(openEditor(window));
    QLineEdit *editor = openEditor(window);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Typed"));
    // Turns null if the change destroys the editor, which a plain pointer would not reveal.
    const QPointer<QLineEdit> field(editor);

    // Set up before the file is written, so that the change cannot be missed.
    QSignalSpy changed(window.document()->manager(), &VelBookmarkManager::changed);
    QString other = QString::fromUtf8(readFile(m_path));
    const QString before = other;
    other.replace(QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption), replacement);
    // A pattern that no longer fits the fixture would change nothing, and the test would pass
    // without testing anything.
    QVERIFY(other != before);
    QSaveFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(other.toUtf8());
    QVERIFY(file.commit());
    QTRY_VERIFY(changed.count() > 0);
    // Lets whatever the change has queued run first, so that the field is looked at in its final
    // state.
    QCoreApplication::processEvents();

    if (typedName.isEmpty()) {
        QTRY_VERIFY(!openEditor(window));
    } else {
        QVERIFY(field);
        // It has to be the same widget, not a new editor opened in its place, or the cursor and
        // the typed text could be lost.
        QCOMPARE(openEditor(window), field.data());
        QCOMPARE(field->text(), QStringLiteral("Typed"));
        QTest::keyClick(field.data(), Qt::Key_Return);
        QTRY_VERIFY(!openEditor(window));
    }
    QCOMPARE(names(window), outline);
    if (!typedName.isEmpty())
        QCOMPARE(window.document()->manager()->findByAddress(typedName), echo);
    // For the removed item the old name shows that the typed text was not even written to the
    // element that was taken out.
    QCOMPARE(echo.fullText(), typedName.isEmpty() ? QStringLiteral("Echo") : QStringLiteral("Typed"));
    VelBookmarkManager saved(m_path);
    // The namespace is spelt out because the fetched variable of the same name hides the function.
    // Reading the file anew shows that both the outside change and the rename are in it.
    QCOMPARE(EditorTest::outline(saved.root()), outline);
}

void tst_VelEditorWindow::pasteIntoASelectedFolder()
{
    VelEditorWindow window(options());
    selectAddresses(window, {QStringLiteral("/2")});
    window.action(QStringLiteral("edit_copy"))->trigger();
    // "Closed" is not open: the paste still goes into it.
    selectAddresses(window, {QStringLiteral("/0/1")});
    window.action(QStringLiteral("edit_paste"))->trigger();
    // The copy becomes the first child of Closed, ahead of Charlie.
    QCOMPARE(names(window), QStringLiteral("Open[Alpha,Closed[Echo,Charlie,delta],Bravo],-,Echo,No location,,Empty[]"));
    // The selection follows the pasted item into the folder, so the folder cannot swallow it
    // unseen.
    QCOMPARE(window.selectedAddresses(), QStringList{QStringLiteral("/0/1/0")});
}

void tst_VelEditorWindow::deleteSelectsTheNextRow_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<QString>("selected");
    // Both commands remove rows and have to leave the same selection, so each case is run for
    // both.
    for (const char *action : {"edit_delete", "edit_cut"}) {
        const QString name = QString::fromLatin1(action);
        // The address stays the same but names another item: No location has moved up from /3 to
        // /2.
        QTest::addRow("%s, one in the middle", action) << name << QStringList{QStringLiteral("/2")} << "/2";
        // With Alpha and Bravo gone, Closed between them moves up to /0/0.
        QTest::addRow("%s, several", action) << name << QStringList{QStringLiteral("/0/0"), QStringLiteral("/0/2")} << "/0/0";
        // Nothing follows Bravo in its folder, so the row before it is taken.
        QTest::addRow("%s, the last of a folder", action) << name << QStringList{QStringLiteral("/0/2")} << "/0/1";
        // No sibling is left either, so the selection falls back to the folder itself.
        QTest::addRow("%s, the only one of a folder", action)
            << name << QStringList{QStringLiteral("/0/1/0"), QStringLiteral("/0/1/1")} << "/0/1";
    }
}

// Delete and Cut leave the next row current and selected, so that the next
// command acts on it; bookmarks are removed without a question.
void tst_VelEditorWindow::deleteSelectsTheNextRow()
{
    QFETCH(QString, action);
    QFETCH(QStringList, deleted);
    QFETCH(QString, selected);
    TestWindow window(options());
    selectAddresses(window, deleted);
    window.action(action)->trigger();
    QCOMPARE(window.asked, 0);
    QCOMPARE(window.currentAddress(), selected);
    QCOMPARE(window.selectedAddresses(), QStringList{selected});
}

void tst_VelEditorWindow::escapeClearsTheFilter()
{
    VelEditorWindow window(options());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Taken before the filter opens folders for its matches, so that it tells the user's state.
    const QStringList expanded = window.expandedAddresses();
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("filter"));
    QVERIFY(edit);
    window.action(QStringLiteral("edit_find"))->trigger();
    QTest::keyClicks(edit, QStringLiteral("delta"));
    QTRY_COMPARE(window.proxyModel()->filterText(), QStringLiteral("delta"));
    QCOMPARE(names(window), QStringLiteral("Open[Closed[delta]]"));

    QTest::keyClick(edit, Qt::Key_Escape);
    // Checked without waiting: Escape has to take effect at once, unlike typing, which may be
    // followed with a delay.
    QCOMPARE(edit->text(), QString());
    QCOMPARE(window.proxyModel()->filterText(), QString());
    // The folders the user had open, and only those.
    QCOMPARE(window.expandedAddresses(), expanded);
    // With the filter gone the keys are for the tree again.
    QVERIFY(window.view()->hasFocus());
}

void tst_VelEditorWindow::saveErrorIsShownOnce()
{
    // Nothing there yet, and a folder could be made for it when the editor opens.
    VelEditorCommandLine::Options later = options();
    // The folder "afile" does not exist. That alone does not make the document read-only, since a
    // save could create it.
    later.file = m_dir->filePath(QStringLiteral("afile/bookmarks.xml"));
    VelEditorWindow window(later);
    QVERIFY(!window.document()->isReadOnly());
    // Then a file takes the folder's name: no save can make it any more.
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("afile")), "not a folder"));
    QSignalSpy errors(window.document()->manager(), &VelBookmarkManager::error);
    // Has to be announced before the message comes, and covers one message; the second failure
    // below needs its own.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Unable to save bookmarks in ")));
    window.action(QStringLiteral("new_folder"))->trigger();
    QCOMPARE(errors.count(), 1);
    const QList<QMessageBox *> boxes = window.findChildren<QMessageBox *>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.constFirst()->isVisible());
    // The box shows the very text the manager reported, which says what went wrong.
    QCOMPARE(boxes.constFirst()->text(), errors.at(0).at(0).toString());
    // The edit stays, in the tree and in the history, and the title says it is not saved yet.
    QCOMPARE(names(window), QStringLiteral("New Folder[]"));
    QVERIFY(window.document()->undoStack()->canUndo());
    // Only the beginning is compared, since the status bar may add to the error.
    QVERIFY(window.statusBar()->currentMessage().startsWith(errors.at(0).at(0).toString()));
    QVERIFY2(window.windowTitle().startsWith(QLatin1String("bookmarks.xml [not saved]")), qPrintable(window.windowTitle()));
    // The next failure goes to the status bar only.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Unable to save bookmarks in ")));
    window.action(QStringLiteral("new_folder"))->trigger();
    QCOMPARE(errors.count(), 2);
    // Still the first box: a failure at each edit would otherwise pile up boxes over the user's
    // work.
    QCOMPARE(window.findChildren<QMessageBox *>().size(), 1);
    QCOMPARE(names(window).count(QLatin1String("New Folder")), 2);
    // Room again: the next edit writes them all, and the title says so.
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("afile"))));
    window.action(QStringLiteral("new_folder"))->trigger();
    QCOMPARE(errors.count(), 2);
    QVERIFY2(!window.windowTitle().contains(QLatin1String("[not saved]")), qPrintable(window.windowTitle()));
    // The two folders whose save failed and the one made after it add up to three: the save writes
    // the whole tree, not just the last edit.
    VelBookmarkManager saved(later.file);
    int folders = 0;
    // Walks the root's children until next() gives a null item.
    for (VelBookmark item = saved.root().first(); !item.isNull(); item = saved.root().next(item))
        folders += item.isGroup() ? 1 : 0;
    QCOMPARE(folders, 3);
}

void tst_VelEditorWindow::readOnlyFileOpensReadOnly_data()
{
    QTest::addColumn<bool>("belowAFile");
    QTest::newRow("file without write permission") << false;
    QTest::newRow("folder taken by a file") << true;
}

// A file that cannot be written is opened read-only, and the window says so
// at once: no edit is offered, so none is lost later.
void tst_VelEditorWindow::readOnlyFileOpensReadOnly()
{
    QFETCH(bool, belowAFile);
    VelEditorCommandLine::Options readOnly = options();
    if (belowAFile) {
        QVERIFY(writeFile(m_dir->filePath(QStringLiteral("afile")), "not a folder"));
        readOnly.file = m_dir->filePath(QStringLiteral("afile/bookmarks.xml"));
    } else {
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        // Permission bits do not stop root, so the file would open writable and the case could not
        // be shown.
        if (QFileInfo(m_path).isWritable())
            QSKIP("This user writes files without write permission (root)");
    }
    const QByteArray before = readFile(readOnly.file);
    TestWindow window(readOnly);
    // Must stay empty: edits are turned away before a save is tried, so no write error may come
    // up.
    QSignalSpy errors(window.document()->manager(), &VelBookmarkManager::error);
    QVERIFY(window.document()->isReadOnly());
    QVERIFY2(window.windowTitle().contains(QLatin1String("[read-only]")), qPrintable(window.windowTitle()));
    auto *notice = window.findChild<QLabel *>(QStringLiteral("read_only_notice"));
    QVERIFY(notice);
    QCOMPARE(notice->text(), QStringLiteral("Read-only"));
    QVERIFY(window.statusBar()->currentMessage().contains(QLatin1String("opened read-only")));

    // In the other case the tree is empty and there is nothing to select.
    if (!belowAFile)
        QVERIFY(window.selectAddress(QStringLiteral("/2")));
    // With a row selected, these would be enabled in a writable window; so it is the read-only
    // state that switches them off.
    for (const char *name : {"new_bookmark", "new_folder", "new_separator", "edit_cut", "edit_paste", "edit_delete",
                             "edit_rename", "sort_by_name", "file_import_html"})
        QVERIFY2(!window.action(QLatin1String(name))->isEnabled(), name);
    // Copying changes nothing and stays possible, provided something is selected.
    QCOMPARE(window.action(QStringLiteral("edit_copy"))->isEnabled(), !belowAFile);
    QCOMPARE(window.view()->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Nor does an edit from elsewhere get through: the document refuses it.
    VelEditorDocument *document = window.document();
    const VelBookmarkGroup root = document->manager()->root();
    // A refused creation gives back a null item, which callers have to check.
    QVERIFY(document->createFolder(root, VelBookmark()).isNull());
    QVERIFY(document->createBookmark(root, VelBookmark()).isNull());
    if (!belowAFile) {
        const VelBookmark echo = document->manager()->findByAddress(QStringLiteral("/2"));
        QVERIFY(!document->setField(echo, VelBookmarkModel::NameColumn, QStringLiteral("Mine")));
        VelBookmark::List items;
        items.append(echo);
        QVERIFY(!document->removeItems(items, QStringLiteral("Delete")));
        QVERIFY(!document->moveItems(items, root, VelBookmark()));
        const QModelIndex shownEcho = window.view()->currentIndex();
        // The view asks these flags before it opens an editor or accepts a drop, so they have to
        // agree with what the document would refuse.
        QVERIFY(!(window.proxyModel()->flags(shownEcho) & Qt::ItemIsEditable));
        QMimeData data;
        items.populateMimeData(&data);
        QVERIFY(!window.proxyModel()->canDropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex()));
        QVERIFY(!(window.proxyModel()->flags(shownEcho) & Qt::ItemIsDropEnabled));
    }
    QCOMPARE(errors.count(), 0);
    QCOMPARE(readFile(readOnly.file), before);
    QCOMPARE(document->undoStack()->count(), 0);
}

// A bookmark file that is a pipe: not read (nothing hangs), and the window
// says so, once.
void tst_VelEditorWindow::noticeIsShown()
{
    VelEditorCommandLine::Options pipe = options();
    pipe.file = m_dir->filePath(QStringLiteral("pipe.xml"));
    // Opening a pipe for reading waits until someone opens it for writing, and here no one does:
    // reading it would hang the window.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe.file).constData(), 0600), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : refused .*not a regular file")));
    VelEditorWindow window(pipe);
    // Connected after the window has been built, and the notice still arrives: it is delivered
    // from the event loop, not from the constructor.
    QSignalSpy notices(window.document()->manager()->notices(), &VelBookmarkNotices::notice);
    QTRY_COMPARE(notices.count(), 1);
    const QList<QMessageBox *> boxes = window.findChildren<QMessageBox *>(QStringLiteral("noticeBox"));
    QCOMPARE(boxes.size(), 1);
    // The box already exists but becomes visible only with the window.
    window.show();
    QTRY_VERIFY(boxes.constFirst()->isVisible());
    QCOMPARE(boxes.constFirst()->text(), notices.at(0).at(0).toString());
    // The message names the file in the platform's notation, so that the user can find it.
    QVERIFY(boxes.constFirst()->text().contains(QDir::toNativeSeparators(pipe.file)));
    QCOMPARE(names(window), QString());
}

// A damaged file read at start: the notice box waits for the window and opens
// centred over it; the status bar tells of it until an edit is saved.
void tst_VelEditorWindow::noticeOverTheWindowUntilSaved()
{
    // Cut off in the middle of a closing tag, so it does not parse; the copy next to it is intact
    // and is loaded in its place.
    QVERIFY(writeFile(m_path, "<xbel><bookmark href=\"https://a.example/\"><title>A</tit"));
    QVERIFY(writeFile(m_path + QLatin1String(".bak"),
                      "<xbel><bookmark href=\"https://b.example/\"><title>B</title></bookmark></xbel>"));
    // Three warnings are expected, about the damage, the kept file and the backup. The one pattern
    // matches each of them, so their order does not matter.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read|kept as|loaded the backup")));
    VelEditorWindow window(options());
    QSignalSpy notices(window.document()->manager()->notices(), &VelBookmarkNotices::notice);
    QTRY_COMPARE(notices.count(), 1);
    const QString message = notices.at(0).at(0).toString();
    const QList<QMessageBox *> boxes = window.findChildren<QMessageBox *>(QStringLiteral("noticeBox"));
    QCOMPARE(boxes.size(), 1);
    QMessageBox *box = boxes.constFirst();
    // Within the X stage's small screen, which would push a box back inside it.
    window.setGeometry(60, 40, 640, 440);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(box->isVisible());
    // Over the window's middle; a window manager's frames shift either a little.
    const QPoint offset = box->geometry().center() - window.geometry().center();
    QVERIFY2(qAbs(offset.x()) <= 48 && qAbs(offset.y()) <= 48,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    QVERIFY(window.frameGeometry().contains(box->geometry()));
    QCOMPARE(window.statusBar()->currentMessage(), message);
    box->close();

    // /0 is B, from the backup. Renaming it saves a sound file, after which the warning is out of
    // date and has to go.
    QVERIFY(window.document()->setField(window.document()->manager()->findByAddress(QStringLiteral("/0")),
                                        VelBookmarkModel::NameColumn, QStringLiteral("C")));
    QCOMPARE(window.statusBar()->currentMessage(), QString());
}

void tst_VelEditorWindow::importFromTheMenu_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<int>("question"); // 0 cancel, 1 import, 2 import without duplicates
    QTest::addColumn<int>("icon");
    // "@html" in these texts is replaced by the file's path, which is known only when the test
    // runs.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("imported");

    const QByteArray html(htmlFixture);
    // Alpha again is imported although the tree has Alpha already: duplicates are skipped only on
    // request.
    QTest::newRow("import") << html << true << 1 << int(QMessageBox::Information)
                            << "Imported @html into the folder \"Browser Bookmarks\".\nFolders: 1\nBookmarks: 2\n"
                               "Separators: 1\nDuplicates skipped: 0"
                            << "Browser Bookmarks[News[News site],-,Alpha again]";
    QTest::newRow("without duplicates")
        << html << true << 2 << int(QMessageBox::Information)
        << "Imported @html into the folder \"Browser Bookmarks\".\nFolders: 1\nBookmarks: 1\nSeparators: 1\n"
           "Duplicates skipped: 1"
        << "Browser Bookmarks[News[News site],-]";
    // Everything before the separator is kept, and the warning tells where the file ends. The
    // separator and the second bookmark are lost, hence the 0 and the 1.
    QTest::newRow("file cut short")
        << html.left(html.indexOf("<HR>")) << true << 1 << int(QMessageBox::Warning)
        << "Imported @html into the folder \"Browser Bookmarks\".\nThe file ends at line 11 before all of its folders "
           "are closed; it may be cut short. The bookmarks read before that have been imported.\nFolders: 1\n"
           "Bookmarks: 1\nSeparators: 0\nDuplicates skipped: 0"
        << "Browser Bookmarks[News[News site]]";
    // The length is given because the data begins with a zero byte, at which a plain string would
    // end.
    QTest::newRow("nothing readable") << QByteArray("\0\x01<DL><p>", 7) << true << 1 << int(QMessageBox::Critical)
                                      << "The bookmarks could not be imported.\nReading stopped at line 1, column 1: the "
                                         "file holds binary data there."
                                      << "";
    // An icon of -1 stands for no message at the end; in the next row, a question of -1 likewise
    // means that none is asked.
    QTest::newRow("cancelled at the question") << html << true << 0 << -1 << "" << "";
    QTest::newRow("no file picked") << html << false << -1 << -1 << "" << "";
}

// Through the File menu's action and its dialogs; one step of the history,
// which undo takes back to the bytes saved before.
void tst_VelEditorWindow::importFromTheMenu()
{
    QFETCH(QByteArray, html);
    QFETCH(bool, pick);
    QFETCH(int, question);
    QFETCH(int, icon);
    QFETCH(QString, message);
    QFETCH(QString, imported);
    const QString htmlFile = m_dir->filePath(QStringLiteral("browser.html"));
    QVERIFY(writeFile(htmlFile, html));
    message.replace(QLatin1String("@html"), htmlFile);

    VelEditorWindow window(options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.document()->manager()->save());
    const QByteArray saved = readFile(m_path);
    // The filter gives way, so that the new folder can be shown.
    window.setFilterText(QStringLiteral("example"));
    QAction *import = fileMenuAction(window, QStringLiteral("file_import_html"));
    QVERIFY(import);
    QCOMPARE(import->text(), QStringLiteral("&Import Bookmarks…"));

    QString shown;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QList<DialogAnswers::Answer> answers{pickFile(QFileDialog::AcceptOpen, QStringLiteral("Import Bookmarks"),
                                                  pick ? htmlFile : QString())};
    // The order of the list is the order of the dialogs: file, question, result.
    if (question >= 0) {
        answers.append([question](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            QVERIFY(box);
            QCOMPARE(box->text(),
                     QStringLiteral("Import the bookmarks of \"browser.html\" into a new folder at the end of the tree?"));
            QVERIFY(box->checkBox());
            QVERIFY(!box->checkBox()->isChecked());
            // The box starts unchecked, so duplicates are imported unless the user decides
            // otherwise.
            box->checkBox()->setChecked(question == 2);
            const QList<QAbstractButton *> buttons = box->buttons();
            for (QAbstractButton *button : buttons) {
                const bool importing = box->buttonRole(button) == QMessageBox::AcceptRole;
                // Looks for the accepting button when importing, and for one of another role when
                // cancelling.
                if (importing == (question > 0)) {
                    button->click();
                    return;
                }
            }
            QFAIL("no such button");
        });
    }
    if (icon >= 0)
        answers.append(readMessage(shown, shownIcon));
    DialogAnswers answering(answers);
    import->trigger();
    // DialogAnswers works on its own copy of the list, so the size here is still the full number
    // of dialogs expected.
    QCOMPARE(answering.answered(), answers.size());
    QCOMPARE(shown, message);
    if (icon >= 0)
        QCOMPARE(int(shownIcon), icon);

    QUndoStack *history = window.document()->undoStack();
    // Cancelled or failed: neither the history nor the file may show a trace of it.
    if (imported.isEmpty()) {
        QCOMPARE(history->count(), 0);
        QCOMPARE(readFile(m_path), saved);
        return;
    }
    QCOMPARE(window.proxyModel()->filterText(), QString());
    QCOMPARE(names(window), QLatin1String(fixtureOutline) + QLatin1Char(',') + imported);
    // The fixture ends at /5, so the new folder is /6; it becomes current, which is why the filter
    // has to give way.
    QCOMPARE(window.currentAddress(), QStringLiteral("/6"));
    QCOMPARE(history->count(), 1);
    QCOMPARE(history->undoText(), QStringLiteral("Import Bookmarks"));
    // Reads the file with another manager: the import is on disk as well as in the window.
    QCOMPARE(outline(VelBookmarkManager(m_path).root()), QLatin1String(fixtureOutline) + QLatin1Char(',') + imported);

    window.action(QStringLiteral("edit_undo"))->trigger();
    QCOMPARE(readFile(m_path), saved);
    QCOMPARE(names(window), QLatin1String(fixtureOutline));
}

void tst_VelEditorWindow::exportFromTheMenu_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("message");
    // Open, Closed and Empty are the 3 folders; the 7 bookmarks include those inside folders, the
    // untitled one and the one without location.
    QTest::newRow("export") << "out.html" << int(QMessageBox::Information)
                            << "Exported the bookmarks to @target.\nFolders: 3\nBookmarks: 7\nSeparators: 1";
    // "afile" is a plain file, so nothing can be created below it, and the system's own reason is
    // passed on.
    QTest::newRow("unwritable place") << "afile/out.html" << int(QMessageBox::Critical)
                                      << "The bookmarks could not be exported.\nCould not write @target: Not a directory";
}

void tst_VelEditorWindow::exportFromTheMenu()
{
    QFETCH(QString, target);
    QFETCH(int, icon);
    QFETCH(QString, message);
    // Written in both cases, though only the second runs into it.
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("afile")), "not a folder"));
    target = m_dir->filePath(target);
    message.replace(QLatin1String("@target"), target);

    VelEditorWindow window(options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QByteArray before = readFile(m_path);
    QAction *exportAction = fileMenuAction(window, QStringLiteral("file_export_html"));
    QVERIFY(exportAction);
    QCOMPARE(exportAction->text(), QStringLiteral("&Export Bookmarks…"));

    QString shown;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    DialogAnswers answering(
        {pickFile(QFileDialog::AcceptSave, QStringLiteral("Export Bookmarks"), target), readMessage(shown, shownIcon)});
    exportAction->trigger();
    QCOMPARE(answering.answered(), 2);
    QCOMPARE(shown, message);
    QCOMPARE(int(shownIcon), icon);
    // Exporting is no edit.
    QCOMPARE(window.document()->undoStack()->count(), 0);
    QCOMPARE(readFile(m_path), before);
    if (icon != QMessageBox::Information) {
        // A failed export leaves no partial file behind.
        QVERIFY(!QFile::exists(target));
        return;
    }
    // Reads the export back into an empty document, so the tree makes the round trip through HTML.
    VelBookmarkManager fresh(m_dir->filePath(QStringLiteral("fresh.xml")));
    VelHtmlBookmarkImporter importer;
    QVERIFY2(importer.importFile(target, fresh.root(), VelHtmlBookmarkImporter::IntoFolder),
             qPrintable(importer.errorString()));
    // The untitled bookmark is written with its URL as link text.
    QCOMPARE(outline(fresh.root()),
             QString::fromLatin1(fixtureOutline).replace(QLatin1String(",,"), QLatin1String(",https://untitled.example/,")));
}

void tst_VelEditorWindow::importFromBrowser_data()
{
    QTest::addColumn<bool>("profiles");
    QTest::addColumn<QByteArray>("store"); // the profile's "Bookmarks"; empty: bookmarks in two folders
    QTest::addColumn<QString>("counts");    // as the dialog lists them
    QTest::addColumn<int>("answer"); // 0 cancel, 1 import, 2 import without duplicates
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("imported");

    const QString counts = QStringLiteral("Bookmarks: 2, folders: 2");
    // The counts cover what the profile held, the bar and Sub; the folder made to hold the import
    // is not among them.
    QTest::newRow("import") << true << QByteArray() << counts << 1
                            << "Imported the bookmarks of Chromium (Work) into the folder \"Chromium (Work)\".\nFolders: 2\n"
                               "Bookmarks: 2\nSeparators: 1\nDuplicates skipped: 0"
                            << "Chromium (Work)[Bookmarks bar[News site,-,Sub[Alpha again]]]";
    // Alpha again is the only content of Sub. Skipping it would leave Sub empty, so the folder is
    // left out too, and only the bar is counted.
    QTest::newRow("without duplicates")
        << true << QByteArray() << counts << 2
        << "Imported the bookmarks of Chromium (Work) into the folder \"Chromium (Work)\".\nFolders: 1\nBookmarks: 1\n"
           "Separators: 1\nDuplicates skipped: 1"
        << "Chromium (Work)[Bookmarks bar[News site,-]]";
    // The same sentence as the command line's, and nothing made.
    QTest::newRow("nothing to import")
        << true
        << QByteArray("{\"roots\": {\"other\": {\"type\": \"folder\", \"children\": [{\"type\": \"folder\", \"name\": \"Trash\","
                      " \"meta_info\": {\"Trash\": \"true\"}, \"children\": [{\"type\": \"url\", \"url\": \"https://gone.example/\"}]}]}}}")
        << QStringLiteral("Bookmarks: 0, folders: 0") << 1
        << "There was nothing to import from Chromium (Work); nothing was added." << "";
    // No message is expected for a cancelled dialog, nor where no profile was found.
    QTest::newRow("cancelled") << true << QByteArray() << counts << 0 << "" << "";
    QTest::newRow("no browser found") << false << QByteArray() << counts << 1 << "" << "";
}

// Through the File menu and the dialog of profiles; one step of the history.
void tst_VelEditorWindow::importFromBrowser()
{
    QFETCH(bool, profiles);
    QFETCH(QByteArray, store);
    QFETCH(QString, counts);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(QString, imported);
    // The dialog looks in the home folder: one with a Chromium profile and a Firefox store it cannot read.
    const QString home = m_dir->filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    if (profiles) {
        QVERIFY(QDir(home).mkpath(QStringLiteral(".config/chromium/Default")));
        // Gives the profile folder "Default" the name "Work", by which the dialog has to list it.
        const QByteArray localState = "{\"profile\": {\"info_cache\": {\"Default\": {\"name\": \"Work\"}}}}";
        // The separator is stored as a bookmark without URL that carries a mark; it has to arrive
        // as a separator and not count as a bookmark.
        const QByteArray bookmarks =
            "{\"roots\": {\"bookmark_bar\": {\"type\": \"folder\", \"name\": \"Bookmarks bar\", \"children\": ["
            "{\"type\": \"url\", \"name\": \"News site\", \"url\": \"https://news.example/\"},"
            "{\"type\": \"url\", \"url\": \"\", \"meta_info\": {\"Separator\": \"true\"}},"
            "{\"type\": \"folder\", \"name\": \"Sub\", \"children\": ["
            "{\"type\": \"url\", \"name\": \"Alpha again\", \"url\": \"https://alpha.example/\"}]}]}}}";
        QVERIFY(writeFile(home + QLatin1String("/.config/chromium/Local State"), localState));
        QVERIFY(writeFile(home + QLatin1String("/.config/chromium/Default/Bookmarks"), store.isEmpty() ? bookmarks : store));
        QVERIFY(QDir(home).mkpath(QStringLiteral(".mozilla/firefox/x.default")));
        QVERIFY(writeFile(home + QLatin1String("/.mozilla/firefox/profiles.ini"), "[Profile0]\nName=old\nPath=x.default\n"));
        // Makes the Firefox profile visible but unreadable.
        QVERIFY(writeFile(home + QLatin1String("/.mozilla/firefox/x.default/places.sqlite"), "not a database"));
    }
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.toLocal8Bit());
    // If set, this would take precedence over .config in the home folder, and the real user's
    // profiles could be found.
    qunsetenv("XDG_CONFIG_HOME");
    // Runs however the test ends, so that later tests see the real environment again.
    const auto restore = qScopeGuard([&]() {
        qputenv("HOME", oldHome);
        // A variable that was not set before stays unset.
        if (!oldConfig.isEmpty())
            qputenv("XDG_CONFIG_HOME", oldConfig);
    });

    VelEditorWindow window(options());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.document()->manager()->save());
    const QByteArray saved = readFile(m_path);
    QAction *import = fileMenuAction(window, QStringLiteral("file_import_browser"));
    QVERIFY(import);
    QCOMPARE(import->text(), QStringLiteral("Import from &Browser…"));

    QString shown;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QList<DialogAnswers::Answer> answers{[=](QWidget *widget) {
        QCOMPARE(widget->objectName(), QStringLiteral("import_browser_dialog"));
        QCOMPARE(widget->windowTitle(), QStringLiteral("Import from Browser"));
        auto *list = widget->findChild<QTreeWidget *>(QStringLiteral("browser_profiles"));
        auto *skip = widget->findChild<QCheckBox *>(QStringLiteral("skip_duplicates"));
        auto *button = widget->findChild<QAbstractButton *>(QStringLiteral("import_button"));
        QVERIFY(list && skip && button);
        QVERIFY(!skip->isChecked());
        // With no profile to choose the button is disabled; the dialog is left open here and
        // rejected by DialogAnswers.
        if (!profiles) {
            QCOMPARE(list->topLevelItemCount(), 0);
            QVERIFY(!button->isEnabled());
            return;
        }
        // The unreadable store is listed with its reason and cannot be chosen.
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Firefox (old)"));
        QVERIFY(list->topLevelItem(0)->text(1).contains(QLatin1String("could not be read as a database")));
        QVERIFY(!(list->topLevelItem(0)->flags() & Qt::ItemIsEnabled));
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Chromium (Work)"));
        QCOMPARE(list->topLevelItem(1)->text(1), counts);
        // The first profile that can be imported is chosen beforehand, so the button works at
        // once.
        QCOMPARE(list->currentItem(), list->topLevelItem(1));
        QVERIFY(button->isEnabled());
        // Set before the click, because the click closes the dialog and starts the import.
        skip->setChecked(answer == 2);
        if (answer > 0)
            button->click();
    }};
    if (!message.isEmpty())
        answers.append(readMessage(shown, shownIcon));
    DialogAnswers answering(answers);
    import->trigger();
    // One dialog without a result message, two with it.
    QCOMPARE(answering.answered(), answers.size());
    QCOMPARE(shown, message);

    QUndoStack *history = window.document()->undoStack();
    if (imported.isEmpty()) {
        QCOMPARE(history->count(), 0);
        QCOMPARE(readFile(m_path), saved);
        return;
    }
    QCOMPARE(int(shownIcon), int(QMessageBox::Information));
    QCOMPARE(names(window), QLatin1String(fixtureOutline) + QLatin1Char(',') + imported);
    // The folder named after the browser and its profile goes to the end of the root and becomes
    // current.
    QCOMPARE(window.currentAddress(), QStringLiteral("/6"));
    QCOMPARE(history->count(), 1);
    QCOMPARE(history->undoText(), QStringLiteral("Import Bookmarks"));
    QCOMPARE(outline(VelBookmarkManager(m_path).root()), QLatin1String(fixtureOutline) + QLatin1Char(',') + imported);
    window.action(QStringLiteral("edit_undo"))->trigger();
    QCOMPARE(readFile(m_path), saved);
    QCOMPARE(names(window), QLatin1String(fixtureOutline));
}

// The window consists of widgets, so a full QApplication is needed here.
QTEST_MAIN(tst_VelEditorWindow)
#include "tst_veleditorwindow.moc"
