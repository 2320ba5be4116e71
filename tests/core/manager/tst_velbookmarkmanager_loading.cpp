/*
 * Tests what VelBookmarkManager holds after loading a bookmark file that is missing, empty,
 * unreadable, valid, damaged or refused, and what it leaves on disk. Each test function works in
 * its own temporary directory, prepares the files, registers the warnings it expects, and then
 * constructs a manager on the path. That order matters because loading happens during
 * construction. The result is checked through the manager's document, through item addresses such
 * as "/1/2/0", and through the ".corrupt" and ".bak" files beside the original.
 */
#include "managertestutils.h"

#include "velbookmarkmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ManagerTest;

class tst_VelBookmarkManagerLoading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot once before the others. A slot ending in _data supplies the rows for
    // the slot of the same name.
    void initTestCase();
    void missingFileGivesDefaultDocument();
    void emptyFileGivesBareRoot();
    void unreadableFileGivesDefaultDocument();
    void unknownMainTagIsKept();
    void declarationIsReplaced_data();
    void declarationIsReplaced();
    void pathIsKeptAsGiven();
    void managersOnOnePathAreIndependent();

    void corruptFileIsKeptAside();
    void corruptFileLoadsTheBackup();
    void corruptFileWithCorruptBackupKeepsWhatParsed();
    void saveAfterCorruptFileKeepsTheBackup();
    void refusedInputIsTreatedAsCorrupt_data();
    void refusedInputIsTreatedAsCorrupt();

private:
    static int declarationCount(const QDomDocument &document);
};

void tst_VelBookmarkManagerLoading::initTestCase()
{
    // Redirects the writable QStandardPaths locations to test directories, so code that asks for
    // them does not reach the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

// Counts XML declarations, which QDom keeps as processing instructions with the target "xml". Only
// direct children of the document are visited, and other instructions such as <?other data?> do
// not count. A result of 1 shows that loading neither dropped the declaration nor added a second
// one.
int tst_VelBookmarkManagerLoading::declarationCount(const QDomDocument &document)
{
    int count = 0;
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isProcessingInstruction() && node.toProcessingInstruction().target() == QLatin1String("xml"))
            ++count;
    }
    return count;
}

void tst_VelBookmarkManagerLoading::missingFileGivesDefaultDocument()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));

    // A missing file has to load silently, unlike an empty or unreadable one. Set before the
    // manager is built so that warnings from its constructor are caught too.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    VelBookmarkManager manager(path);

    // Loading alone must not create the file.
    QVERIFY(!QFile::exists(path));
    const QDomDocument document = manager.internalDocument();
    QCOMPARE(document.doctype().name(), QStringLiteral("xbel"));
    QVERIFY(document.firstChild().isProcessingInstruction());
    QCOMPARE(document.firstChild().toProcessingInstruction().data(), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
    // The document type is available through doctype() but is not among the document's children
    // here, so the root directly follows the declaration.
    QCOMPARE(document.firstChild().nextSibling(), QDomNode(document.documentElement()));
    QVERIFY(manager.root().first().isNull());
    QCOMPARE(manager.root().address(), QString());
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("xbel"));
    // Together with the three lookups below, the count rules out further attributes.
    QCOMPARE(root.attributes().count(), 3);
    QCOMPARE(root.attribute(QStringLiteral("xmlns:mime")), QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:bookmark")), QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks"));
    QCOMPARE(root.attribute(QStringLiteral("xmlns:tivpriv")), QStringLiteral("http://www.velbookmarks.org/tivpriv"));
    QVERIFY(!root.hasChildNodes());
}

// An empty file gives a plainer result than a missing one: a root without namespace attributes,
// and no document type in the output.
void tst_VelBookmarkManagerLoading::emptyFileGivesBareRoot()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, QByteArray()));

    // The string form of ignoreMessage() matches the whole text, so the double space and the
    // quotes around the path count. The test also fails if the announced message does not appear.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("VelBookmarkManager::parse : main tag is missing, creating default  \"%1\"").arg(path)));
    VelBookmarkManager manager(path);

    QCOMPARE(manager.internalDocument().toString(1),
             QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel/>\n"));
    // A zero-byte file is a new collection, not a damaged one.
    QVERIFY(!QFile::exists(path + QLatin1String(".corrupt")));

    // Saving must write the same text as toString(1), so the bare root reaches the disk without
    // added defaults.
    QVERIFY(manager.save(false));
    QCOMPARE(readFile(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel/>\n"));
}

void tst_VelBookmarkManagerLoading::unreadableFileGivesDefaultDocument()
{
    // Root may open any file: a directory is what cannot be opened here.
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    // The path now exists but cannot be opened as a file, which separates this case from the
    // missing file.
    QVERIFY(QDir().mkdir(path));

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Can't open \"%1\"").arg(path)));
    VelBookmarkManager manager(path);
    QVERIFY(manager.root().first().isNull());
    // The namespace attribute tells the default document from the bare <xbel/> that an empty file
    // gives.
    QCOMPARE(manager.root().internalElement().attribute(QStringLiteral("xmlns:tivpriv")),
             QStringLiteral("http://www.velbookmarks.org/tivpriv"));
    QCOMPARE(declarationCount(manager.internalDocument()), 1);
}

// Tag names are case-sensitive, so "XBEL" is not the expected "xbel". The manager warns but keeps
// the element as its root, and both first() and address lookup still work beneath it.
void tst_VelBookmarkManagerLoading::unknownMainTagIsKept()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, "<XBEL><bookmark href=\"https://a.example/\"><title>A</title></bookmark></XBEL>"));

    QTest::ignoreMessage(QtWarningMsg, "VelBookmarkManager::parse : unknown main tag  \"XBEL\"");
    VelBookmarkManager manager(path);
    QCOMPARE(manager.root().internalElement().tagName(), QStringLiteral("XBEL"));
    QCOMPARE(manager.root().first().fullText(), QStringLiteral("A"));
    QCOMPARE(manager.findByAddress(QStringLiteral("/0")).url(), QUrl(QStringLiteral("https://a.example/")));
}

// Each row pairs the file's bytes with the text expected from toString(1). The column names must
// match the QFETCH names in declarationIsReplaced().
void tst_VelBookmarkManagerLoading::declarationIsReplaced_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    // In ISO-8859-1 the byte E9 is é, while on its own it is not valid UTF-8. The row therefore
    // shows that the declared encoding is used for reading before the declaration is replaced. The
    // escape \xe9 ends where it should because the following t is not a hexadecimal digit.
    QTest::newRow("other encoding")
        << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>\n<xbel><folder><title>\xe9t\xe9</title></folder></xbel>")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel>\n <folder>\n  "
                          "<title>\u00e9t\u00e9</title>\n </folder>\n</xbel>\n");
    // With nothing to replace, a declaration is inserted ahead of the root.
    QTest::newRow("no declaration")
        << QByteArray("<xbel><separator/></xbel>")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel>\n <separator/>\n</xbel>\n");
    // The new declaration takes first place, while the comment and the other instruction stay in
    // their order before the root.
    QTest::newRow("comment before the root")
        << QByteArray("<?xml version=\"1.0\"?>\n<!-- kept -->\n<?other data?>\n<xbel/>")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- kept -->\n<?other data?>\n<xbel/>\n");
    // The file's own public and system identifiers survive; the output merely puts them in single
    // quotes.
    QTest::newRow("own document type")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel PUBLIC \"+//IDN example//DTD XBEL 1.0//EN//XML\" "
                      "\"http://example.org/xbel.dtd\">\n<xbel/>")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel PUBLIC '+//IDN example//DTD XBEL 1.0//EN//XML' "
                          "'http://example.org/xbel.dtd'>\n<xbel/>\n");
}

void tst_VelBookmarkManagerLoading::declarationIsReplaced()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, content));

    // All the rows are well-formed and have the expected main tag, so any warning is a failure.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    VelBookmarkManager manager(path);
    const QDomDocument document = manager.internalDocument();
    // The count and the position are both needed: one declaration, and it comes first. The full
    // text comparison below covers the rest of the document.
    QCOMPARE(declarationCount(document), 1);
    QCOMPARE(document.firstChild().toProcessingInstruction().data(), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
    QCOMPARE(document.toString(1), expected);
}

void tst_VelBookmarkManagerLoading::pathIsKeptAsGiven()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    // The "." and ".." parts are there on purpose: a manager that cleaned or resolved the path
    // would return a different string. The directory "sub" is not created, and no bookmark file
    // exists at this path.
    const QString path = dir.path() + QLatin1String("/./sub/../bookmarks.xml");
    VelBookmarkManager manager(path);
    QCOMPARE(manager.path(), path);
}

void tst_VelBookmarkManagerLoading::managersOnOnePathAreIndependent()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, sampleXbel()));

    VelBookmarkManager first(path);
    VelBookmarkManager second(path);
    // QDomDocument compares by identity, not content. Both managers read the same file, so this
    // shows that they do not share one tree.
    QVERIFY(first.internalDocument() != second.internalDocument());
    first.root().createNewFolder(QStringLiteral("Only in the first"));
    // The sample has three top-level items, /0 to /2, and its comment does not count, so the new
    // folder becomes /3.
    QCOMPARE(first.findByAddress(QStringLiteral("/3")).fullText(), QStringLiteral("Only in the first"));
    // The second manager still has only /0 to /2, so its failed lookup is expected to warn.
    QTest::ignoreMessage(QtWarningMsg, "VelBookmarkManager::findByAddress: couldn't find item  \"/3\"");
    QVERIFY(second.findByAddress(QStringLiteral("/3")).isNull());
}

void tst_VelBookmarkManagerLoading::corruptFileIsKeptAside()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    // Half of the sample still contains the whole of bookmark A but stops before folder F is
    // closed, so parsing fails after yielding something usable.
    const QByteArray truncated = sampleXbel().left(sampleXbel().size() / 2);
    QVERIFY(writeFile(path, truncated));
    // Owner-only access gives the copy something to preserve; it is checked further down.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    // The path is escaped because characters such as "." have a meaning in a pattern. Line, column
    // and parser text are left open, and the anchors still pin the rest of the message.
    const QRegularExpression parseWarning(
        QStringLiteral("^VelBookmarkManager::parse : cannot read \"%1\": \".+\" at line \\d+, column \\d+$")
            .arg(QRegularExpression::escape(path)));
    QTest::ignoreMessage(QtWarningMsg, parseWarning);
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("VelBookmarkManager::parse : unreadable file kept as \"%1.corrupt\"").arg(path)));
    {
        // The inner scope destroys this manager before its files are checked and a second one
        // loads the same path.
        VelBookmarkManager manager(path);
        // Without a usable backup the part that parsed is what there is.
        QCOMPARE(manager.root().first().fullText(), QStringLiteral("A"));
    }
    QCOMPARE(readFile(path + QLatin1String(".corrupt")), truncated);
    // permissions() may also report flags for the current user, so the mask keeps only the bits of
    // interest. Group and other read access are in the mask and must be unset.
    QCOMPARE(QFileInfo(path + QLatin1String(".corrupt")).permissions()
                 & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                    | QFileDevice::ReadOther),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A second load never overwrites the first copy.
    QVERIFY(writeFile(path + QLatin1String(".corrupt"), "first copy"));
    // With ".corrupt" and ".corrupt.1" both taken, the next free name is ".corrupt.2".
    QVERIFY(writeFile(path + QLatin1String(".corrupt.1"), "second copy"));
    // An ignored message is used up by one occurrence, so the second load needs its own
    // registrations.
    QTest::ignoreMessage(QtWarningMsg, parseWarning);
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("VelBookmarkManager::parse : unreadable file kept as \"%1.corrupt.2\"").arg(path)));
    VelBookmarkManager again(path);
    QCOMPARE(readFile(path + QLatin1String(".corrupt")), QByteArray("first copy"));
    QCOMPARE(readFile(path + QLatin1String(".corrupt.1")), QByteArray("second copy"));
    QCOMPARE(readFile(path + QLatin1String(".corrupt.2")), truncated);
    // The damaged file is copied, not moved: it stays in place with the same bytes.
    QCOMPARE(readFile(path), truncated);
}

void tst_VelBookmarkManagerLoading::corruptFileLoadsTheBackup()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    // Cut inside a closing tag, yet bookmark A has already been opened. It must not show up in the
    // result, which comes from the backup alone.
    QVERIFY(writeFile(path, "<xbel><bookmark href=\"https://a.example/\"><title>A</tit"));
    // The ISO-8859-1 declaration shows that the backup gets the same UTF-8 replacement as a main
    // file.
    QVERIFY(writeFile(path + QLatin1String(".bak"),
                      "<?xml version='1.0' encoding='ISO-8859-1'?><xbel><folder><title>Good</title></folder>"
                      "<separator/></xbel>"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : cannot read ")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable file kept as")));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("VelBookmarkManager::parse : loaded the backup \"%1.bak\"").arg(path)));
    VelBookmarkManager manager(path);
    QCOMPARE(manager.internalDocument().toString(1),
             QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel>\n <folder>\n"
                            "  <title>Good</title>\n </folder>\n <separator/>\n</xbel>\n"));
}

// When the backup cannot be parsed either, the manager falls back to the partial tree from the
// main file. The separator stands before the cut and therefore survives.
void tst_VelBookmarkManagerLoading::corruptFileWithCorruptBackupKeepsWhatParsed()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xbel><separator/><folder><title>Half</ti"));
    QVERIFY(writeFile(path + QLatin1String(".bak"), "not xml at all"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : cannot read ")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable file kept as")));
    VelBookmarkManager manager(path);
    QVERIFY(manager.root().first().isSeparator());
    // The partial tree already has the file's declaration, so this catches a second one being
    // added.
    QCOMPARE(declarationCount(manager.internalDocument()), 1);
    // The failed attempt must leave the backup's bytes alone.
    QCOMPARE(readFile(path + QLatin1String(".bak")), QByteArray("not xml at all"));
}

void tst_VelBookmarkManagerLoading::saveAfterCorruptFileKeepsTheBackup()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    const QByteArray corrupt = sampleXbel().left(sampleXbel().size() / 2);
    QVERIFY(writeFile(path, corrupt));
    QVERIFY(writeFile(path + QLatin1String(".bak"), sampleXbel()));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : cannot read ")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable file kept as")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("loaded the backup")));
    VelBookmarkManager manager(path);
    // This address lies beyond the half that was written to the main file, so finding A2 proves
    // that the backup was loaded.
    QCOMPARE(manager.findByAddress(QStringLiteral("/1/2/0")).fullText(), QStringLiteral("A2"));

    // Backing up the damaged file would replace the last good copy.
    QVERIFY(manager.save(false));
    QCOMPARE(readFile(path + QLatin1String(".bak")), sampleXbel());
    // The first save puts a good file in place of the damaged one, which is what lets the next
    // save make a backup.
    QCOMPARE(readFile(path), manager.internalDocument().toString(1).toUtf8());

    // Once a good file is on disk, saving backs it up again.
    QVERIFY(manager.save(false));
    // The tree was not edited between the saves, so the file being backed up equals the current
    // text. That text is laid out differently from sampleXbel(), so the check does detect that the
    // backup was replaced.
    QCOMPARE(readFile(path + QLatin1String(".bak")), manager.internalDocument().toString(1).toUtf8());
}

// Both rows are well-formed XML, so it is a limit and not a syntax error that turns them away. In
// the second, a holds 100 bytes, b holds ten of those, or 1,000, and 20 uses of b make 20,000. The
// file itself is only about 300 bytes, and 16 times that is roughly 4,900.
void tst_VelBookmarkManagerLoading::refusedInputIsTreatedAsCorrupt_data()
{
    QTest::addColumn<QByteArray>("content");

    // One level more than the limit, the root counting as one.
    const QByteArray deep = "<xbel>" + QByteArray("<folder>").repeated(2000) + QByteArray("</folder>").repeated(2000) + "</xbel>";
    // The 2,000 folders plus the root make 2,001 open levels.
    QTest::newRow("deep nesting") << deep;
    // 20 references to 1,000 bytes each: far above 16 times the file's size.
    QTest::newRow("entity expansion")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE xbel [<!ENTITY a \"" + QByteArray(100, 'a')
            + "\"><!ENTITY b \"" + QByteArray("&a;").repeated(10) + "\">]>\n<xbel><folder><title>"
            + QByteArray("&b;").repeated(20) + "</title></folder></xbel>";
}

// Refused input is reported as "refused" rather than "cannot read", then takes the same route as a
// damaged file: a copy is kept aside and the backup is loaded.
void tst_VelBookmarkManagerLoading::refusedInputIsTreatedAsCorrupt()
{
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    QVERIFY(writeFile(path, content));
    QVERIFY(writeFile(path + QLatin1String(".bak"), sampleXbel()));

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^VelBookmarkManager::parse : refused \"%1\": \".+\"$")
                                                .arg(QRegularExpression::escape(path))));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable file kept as")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("loaded the backup")));
    VelBookmarkManager manager(path);
    QCOMPARE(manager.findByAddress(QStringLiteral("/1/2/0")).fullText(), QStringLiteral("A2"));
    // The copy must hold the refused bytes unchanged, with the entities unexpanded.
    QCOMPARE(readFile(path + QLatin1String(".corrupt")), content);
}

// Builds a main() around QCoreApplication, so no display is needed. The .moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_VelBookmarkManagerLoading)
#include "tst_velbookmarkmanager_loading.moc"
