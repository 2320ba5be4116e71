/*
 * Exercises the three-way merge of bookmark trees: a base, ours and theirs go in, and the merged
 * document and a count of conflicts come out. Trees are written in a short text form that one
 * helper turns into XBEL documents and another writes back as text, so a result is compared as one
 * readable string. The table of cases is run on documents and again on serialised bytes. Further
 * tests cover input that does not parse, equality between read trees and DOM documents, the nodes
 * around the root, and larger collections.
 */
#include "manager/velbookmarkmerge_p.h"
#include "xml/velxmlloader_p.h"
#include "xml/velxmltree_p.h"

#include <QDomDocument>
#include <QTest>

namespace
{
/*
 * Trees written in short: "u=T" a bookmark with href "u" and title "T",
 * "u=T{v3}" the same with a visit count of 3, "u=T{v3@90}" also last visited at 90, "u=T{d:D}" with the description
 * "D", "-" a separator, "Name[ ... ]" a folder. Items are separated by spaces.
 */
QDomDocument tree(const QString &items)
{
    QString xml = QStringLiteral("<!DOCTYPE xbel><xbel>");
    QString token;
    // Turns the collected token into XML and clears it. An empty token is skipped, which lets
    // double spaces and the " ]" written by describe() pass without producing an item.
    const auto flush = [&] {
        if (token.isEmpty())
            return;
        if (token == QLatin1String("-")) {
            xml += QStringLiteral("<separator/>");
        } else if (token.endsWith(QLatin1Char('['))) {
            // Only the opening tag is written here. The matching "]" in the loop below closes the
            // folder, so whatever comes in between nests inside it.
            xml += QStringLiteral("<folder><title>%1</title>").arg(token.chopped(1));
        } else {
            // The first "=" splits the token, so a title may contain one but a URL may not. Texts
            // go into the XML unescaped, and a space ends a token, so neither markup characters
            // nor spaces can be used as plain text.
            const qsizetype eq = token.indexOf(QLatin1Char('='));
            QString title = token.mid(eq + 1);
            QString info;
            QString desc;
            const qsizetype descAt = title.indexOf(QLatin1String("{d:"));
            if (descAt >= 0) {
                desc = QStringLiteral("<desc>%1</desc>").arg(title.mid(descAt + 3).section(QLatin1Char('}'), 0, 0));
                // The description is cut out before the visits are looked for, because the visit
                // part is expected to run to the end of the title. "T{d:D}{v3}" leaves "T{v3}"
                // here.
                title.remove(descAt, title.indexOf(QLatin1Char('}'), descAt) - descAt + 1);
            }
            const qsizetype brace = title.indexOf(QLatin1String("{v"));
            if (brace >= 0) {
                // Drops the "{v" and the closing brace, then splits count from time: "{v3@90}"
                // gives "3" and "90", while "{v3}" gives a single entry and so no time_visited
                // element.
                const QStringList visit = title.mid(brace + 2).chopped(1).split(QLatin1Char('@'));
                info = QStringLiteral("<info><metadata owner=\"http://www.velbookmarks.org\">%1<visit_count>%2</visit_count>"
                                      "</metadata></info>")
                           .arg(visit.size() > 1 ? QStringLiteral("<time_visited>%1</time_visited>").arg(visit.at(1)) : QString(),
                                visit.at(0));
                title = title.left(brace);
            }
            xml += QStringLiteral("<bookmark href=\"%1\"><title>%2</title>%3%4</bookmark>").arg(token.left(eq), title, desc, info);
        }
        token.clear();
    };
    for (const QChar c : items) {
        if (c == QLatin1Char(' ')) {
            flush();
        } else if (c == QLatin1Char(']')) {
            // The pending item must be written before the folder is closed. In "F[x=X]" no space
            // follows "x=X", and it would otherwise end up behind the folder.
            flush();
            xml += QStringLiteral("</folder>");
        } else {
            // The bracket stays in the token, since flush() recognises a folder by it. Flushing at
            // once means the first child needs no space before it.
            token += c;
            if (c == QLatin1Char('['))
                flush();
        }
    }
    // The last item has no space after it, so it is still waiting in the token.
    flush();
    xml += QStringLiteral("</xbel>");
    QDomDocument document;
    // A mistake in a short form only warns and does not stop the test. The text is printed so that
    // the faulty row can be found.
    if (!document.setContent(xml))
        qWarning("bad tree %s", qPrintable(items));
    return document;
}

// Writes the children of a folder in document order, calling itself for nested folders. Elements
// other than separators, folders and bookmarks, such as the folder's own title, are passed over,
// so they are not part of what the comparisons see.
QString describe(const QDomElement &folder)
{
    QStringList parts;
    for (QDomElement item = folder.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        const QString tag = item.tagName();
        if (tag == QLatin1String("separator")) {
            parts.append(QStringLiteral("-"));
        } else if (tag == QLatin1String("folder")) {
            const QString inside = describe(item);
            // A folder with content gets a space before its bracket and an empty one does not:
            // "F[a=A ]" but "F[]". Split at spaces, the text therefore has exactly one piece for
            // each item, which merge() uses to count them.
            parts.append(item.firstChildElement(QStringLiteral("title")).text() + QLatin1Char('[') + inside
                         + (inside.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char(']'));
        } else if (tag == QLatin1String("bookmark")) {
            QString text = item.attribute(QStringLiteral("href")) + QLatin1Char('=') + item.firstChildElement(QStringLiteral("title")).text();
            // Looks at the first metadata element only, which is where tree() puts the visits. A
            // last visit is shown only together with a visit count.
            const QDomElement metadata = item.firstChildElement(QStringLiteral("info")).firstChildElement(QStringLiteral("metadata"));
            const QDomElement visits = metadata.firstChildElement(QStringLiteral("visit_count"));
            const QDomElement visited = metadata.firstChildElement(QStringLiteral("time_visited"));
            const QDomElement desc = item.firstChildElement(QStringLiteral("desc"));
            if (!desc.isNull())
                text += QStringLiteral("{d:%1}").arg(desc.text());
            if (!visits.isNull())
                text += QStringLiteral("{v%1%2}").arg(visits.text(), visited.isNull() ? QString() : QLatin1Char('@') + visited.text());
            parts.append(text);
        }
    }
    return parts.join(QLatin1Char(' '));
}

// The short form with folders closed as "Name[a=A ]": written back the same
// way tree() reads it.
QString normalised(const QString &items)
{
    // A round trip through tree() and describe() gives expected texts the same spacing as results:
    // "F[x=X c=C]" becomes "F[x=X c=C ]".
    return describe(tree(items).documentElement());
}
}

// Qt Test runs the private slots as tests and calls the slot of the same name ending in "_data"
// first to fill the table. A test with a table then runs once for each row.
class tst_VelBookmarkMerge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void merge_data();
    void merge();
    // Shares the rows of merge(), so a case added there is also checked through the byte-reading
    // entry point.
    void mergeReadFromBytes_data() { merge_data(); }
    void mergeReadFromBytes();
    void unreadableVersions();
    void readVersionsMatchOurs_data();
    void readVersionsMatchOurs();
    void keepsFrameAndLeavesOursAlone();
    void manyItemsFewChanges();
    void largeVersionsFromBytes();
};

// Each row holds base, ours, theirs, the expected tree and the expected number of conflicts. A row
// with 0 conflicts is also merged with the sides swapped, so its outcome must have the same number
// of items either way round.
void tst_VelBookmarkMerge::merge_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("ours");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("conflicts");

    // Where both sides add at the same place, the items of theirs come first: c before b.
    QTest::newRow("both add at the end") << "a=A" << "a=A b=B" << "a=A c=C" << "a=A c=C b=B" << 0;
    QTest::newRow("both add in different folders") << "a=A F[x=X]" << "a=A b=B F[x=X]" << "a=A F[x=X c=C]"
                                                   << "a=A b=B F[x=X c=C]" << 0;
    QTest::newRow("both add the same position, one inside") << "F[x=X]" << "F[x=X] b=B" << "F[c=C x=X]" << "F[c=C x=X] b=B" << 0;
    QTest::newRow("add vs delete") << "a=A b=B" << "a=A b=B c=C" << "a=A" << "a=A c=C" << 0;
    QTest::newRow("delete vs unchanged") << "a=A b=B c=C" << "a=A c=C" << "a=A b=B c=C" << "a=A c=C" << 0;
    // A change outweighs a deletion. The item stays with its new title, and this is not counted as
    // a conflict.
    QTest::newRow("delete vs rename keeps it renamed") << "a=A b=B" << "a=A" << "a=A b=B2" << "a=A b=B2" << 0;
    QTest::newRow("rename vs delete keeps it renamed") << "a=A b=B" << "a=A b=B2" << "a=A" << "a=A b=B2" << 0;
    QTest::newRow("both delete the same") << "a=A b=B" << "a=A" << "a=A" << "a=A" << 0;
    // Position and content are merged separately, so an item can take its folder from one side and
    // its title from the other.
    QTest::newRow("rename vs move") << "a=A F[] b=B" << "a=A2 F[] b=B" << "F[a=A] b=B" << "F[a=A2] b=B" << 0;
    QTest::newRow("move vs rename") << "a=A F[] b=B" << "F[a=A] b=B" << "a=A2 F[] b=B" << "F[a=A2] b=B" << 0;
    // Both sides changed the same field to different values. Ours wins and one conflict is
    // counted; the next row shows that equal changes count none.
    QTest::newRow("same title changed twice") << "a=A b=B" << "a=Ours b=B" << "a=Theirs b=B" << "a=Ours b=B" << 1;
    QTest::newRow("same title changed alike") << "a=A" << "a=X" << "a=X" << "a=X" << 0;
    QTest::newRow("URL on one side, title on the other") << "a=A" << "x=A" << "a=T" << "x=T" << 0;
    // An addition inside a deleted folder brings back the whole folder, including a and b, which
    // ours had not touched.
    QTest::newRow("folder deleted while the other adds into it")
        << "F[a=A b=B] c=C" << "F[a=A b=B n=N] c=C" << "c=C" << "F[a=A b=B n=N] c=C" << 0;
    QTest::newRow("folder adds while the other deletes it")
        << "F[a=A b=B] c=C" << "c=C" << "F[a=A n=N b=B] c=C" << "F[a=A n=N b=B] c=C" << 0;
    QTest::newRow("untouched folder deleted") << "F[a=A] c=C" << "F[a=A] c=C d=D" << "c=C" << "c=C d=D" << 0;
    // a was moved to the root before F was deleted, so it survives at its new place, while b,
    // still inside F, goes with the folder.
    QTest::newRow("item moved out before its folder is deleted") << "F[a=A b=B] c=C" << "F[a=A b=B] c=C" << "c=C a=A"
                                                                 << "c=C a=A" << 0;
    QTest::newRow("folder renamed vs added into") << "F[a=A]" << "G[a=A]" << "F[a=A b=B]" << "G[a=A b=B]" << 0;
    QTest::newRow("separators added at both ends") << "a=A - b=B" << "a=A - b=B -" << "- a=A - b=B" << "- a=A - b=B -" << 0;
    // Separators carry nothing to tell them apart, so the merge has to work out from the
    // surroundings that the first was deleted and that a new one was added at the end.
    QTest::newRow("separator deleted vs separator added")
        << "a=A - b=B - c=C" << "a=A b=B - c=C" << "a=A - b=B - c=C -" << "a=A b=B - c=C -" << 0;
    QTest::newRow("metadata of different items") << "a=A{v1} b=B{v1}" << "a=A{v2} b=B{v1}" << "a=A{v1} b=B{v5}"
                                                 << "a=A{v2} b=B{v5}" << 0;
    // The unchanged count of theirs adds nothing: 1 + (2 - 1) + (1 - 1) = 2. The title comes from
    // theirs.
    QTest::newRow("visit vs rename of one item") << "a=A{v1}" << "a=A{v2}" << "a=Z{v1}" << "a=Z{v2}" << 0;
    // Visit counts add up: base plus what each side counted.
    QTest::newRow("visits of one item on both sides") << "a=A{v1}" << "a=A{v2}" << "a=A{v3}" << "a=A{v4}" << 0;
    // Counts add up while times do not: 1 + (2 - 1) + (3 - 1) = 4 visits, and the later of 90 and
    // 50 is kept.
    QTest::newRow("last visit is the later one") << "a=A{v1@10}" << "a=A{v2@90}" << "a=A{v3@50}" << "a=A{v4@90}" << 0;
    QTest::newRow("last visit is the later one, theirs") << "a=A{v1@10}" << "a=A{v2@50}" << "a=A{v2@900}" << "a=A{v3@900}" << 0;
    // Equal values on both sides are still two separate visits, unlike a title changed alike: 1 +
    // 1 + 1 = 3.
    QTest::newRow("one visit each at the same time") << "a=A{v1@10}" << "a=A{v2@50}" << "a=A{v2@50}" << "a=A{v3@50}" << 0;
    // A missing count in the base stands for zero, so 0 + 1 + 2 = 3.
    QTest::newRow("first visits on both sides") << "a=A" << "a=A{v1}" << "a=A{v2}" << "a=A{v3}" << 0;
    // Here 2 + (3 - 2) + (5 - 2) = 6, and each rename lands on its own item.
    QTest::newRow("visits and a rename on both sides") << "a=A{v2} b=B" << "a=X{v3} b=B" << "a=A{v5} b=B2" << "a=X{v6} b=B2" << 0;
    QTest::newRow("swapped neighbours: moved out vs reordered")
        << "F3[] F4[x=X m=M]" << "F3[] F4[m=M x=X]" << "F3[m=M] F4[x=X]" << "F3[m=M] F4[x=X]" << 0;
    // b went to F and back to the end: which of b and c moved is a guess,
    // and a guessed move must not undo a deletion of the other.
    QTest::newRow("deleted vs a neighbour moved out and back")
        << "a=A b=B c=C F[]" << "a=A b=B F[]" << "a=A c=C b=B F[]" << "a=A b=B F[]" << 0;
    QTest::newRow("deleted vs a neighbour moved out and back, theirs")
        << "a=A b=B c=C F[]" << "a=A c=C b=B F[]" << "a=A b=B F[]" << "a=A b=B F[]" << 0;
    QTest::newRow("visited vs moved and renamed")
        << "a=A F[]" << "a=A{v1} F[]" << "F[a=A2]" << "F[a=A2{v1}]" << 0;
    // Two different target folders are a conflict, which ours wins with F. The rename and the
    // visit by theirs do not depend on the place and are still applied.
    QTest::newRow("moved vs renamed and visited") << "a=A F[] G[]" << "F[a=A] G[]" << "F[] G[a=A2{v1}]" << "F[a=A2{v1}] G[]" << 1;
    QTest::newRow("empty folder renamed vs added into") << "a=A F[] b=B" << "a=A G[] b=B" << "a=A F[n=N] b=B" << "a=A G[n=N] b=B" << 0;
    QTest::newRow("folder of separators renamed vs added into")
        << "F[- -]" << "G[- -]" << "F[- - n=N]" << "G[- - n=N]" << 0;
    // URL and title both changed in ours, yet x=X is still taken for the former b=B, so the
    // description from theirs is put on it. Compare the next row, where the item standing in b's
    // place is a new one.
    QTest::newRow("title and URL vs description")
        << "a=A b=B c=C" << "a=A x=X c=C" << "a=A b=B{d:new} c=C" << "a=A x=X{d:new} c=C" << 0;
    // n must not be taken for a changed b. b is kept because theirs renamed it, and n is kept as
    // an addition.
    QTest::newRow("deleted and another added in its place vs renamed")
        << "a=A b=B" << "a=A n=N" << "a=A b=B2" << "a=A b=B2 n=N" << 0;
    QTest::newRow("first visit vs other metadata") << "a=A" << "a=A{v1}" << "a=B" << "a=B{v1}" << 0;
    QTest::newRow("reorder vs add") << "a=A b=B c=C" << "c=C a=A b=B" << "a=A b=B c=C d=D" << "c=C a=A b=B d=D" << 0;
    QTest::newRow("moved to different folders") << "F[] G[] a=A" << "F[a=A] G[]" << "F[] G[a=A]" << "F[a=A] G[]" << 1;
    // Applying both moves would put each folder inside the other and cut both off from the root.
    // The nesting of ours stands, without being counted as a conflict.
    QTest::newRow("folders moved into each other") << "F[] G[]" << "F[G[]]" << "G[F[]]" << "F[G[]]" << 0;
    // Everything from the base is gone in theirs, but n was never in the base. It is an addition
    // by ours and has to survive.
    QTest::newRow("theirs replaced everything") << "a=A b=B c=C" << "a=A b=B c=C n=N" << "w=W x=X y=Y z=Z"
                                                << "w=W x=X y=Y z=Z n=N" << 0;
    // An empty base text is passed on as a null document, or as empty bytes in the byte test.
    // Every item then counts as added.
    QTest::newRow("nothing to start from") << "" << "a=A" << "b=B" << "b=B a=A" << 0;
    // Equal items are counted rather than folded into one: two in the base, one added by ours and
    // one deleted by theirs leave 2 + 1 - 1 = 2.
    QTest::newRow("duplicates keep their count") << "a=A a=A" << "a=A a=A a=A" << "a=A" << "a=A a=A" << 0;
}

void tst_VelBookmarkMerge::merge()
{
    QFETCH(QString, base);
    QFETCH(QString, ours);
    QFETCH(QString, theirs);
    QFETCH(QString, expected);
    QFETCH(int, conflicts);

    const VelBookmarkMerge::Result result =
        VelBookmarkMerge::merge(base.isEmpty() ? QDomDocument() : tree(base), tree(ours), tree(theirs));
    // Both texts come from describe(), so a difference here is one of content or order and not of
    // spacing.
    QCOMPARE(describe(result.document.documentElement()), normalised(expected));
    QCOMPARE(result.conflicts, conflicts);

    // Merging is symmetric apart from who wins a conflict.
    if (conflicts == 0) {
        const VelBookmarkMerge::Result swapped =
            VelBookmarkMerge::merge(base.isEmpty() ? QDomDocument() : tree(base), tree(theirs), tree(ours));
        QCOMPARE(swapped.conflicts, 0);
        // Only the number of items is compared, since additions at the same place may come out in
        // the other order when the sides are swapped.
        QCOMPARE(QString(describe(swapped.document.documentElement())).split(QLatin1Char(' ')).size(),
                 normalised(expected).split(QLatin1Char(' ')).size());
    }
}

// Base and theirs as a save reads them: from the bytes of their files.
void tst_VelBookmarkMerge::mergeReadFromBytes()
{
    QFETCH(QString, base);
    QFETCH(QString, ours);
    QFETCH(QString, theirs);
    QFETCH(QString, expected);
    QFETCH(int, conflicts);

    // mergeInto() changes the document it is given, so it starts as ours and ends as the result.
    // The return value is the number of conflicts.
    QDomDocument merged = tree(ours);
    VelXmlLoader::Result read;
    QCOMPARE(VelBookmarkMerge::mergeInto(base.isEmpty() ? QByteArray() : tree(base).toByteArray(1), merged,
                                         tree(theirs).toByteArray(1), &read),
             conflicts);
    QVERIFY(read.ok);
    QCOMPARE(describe(merged.documentElement()), normalised(expected));
}

// A theirs that does not read is not merged, and says why; a base that does
// not read is no base.
void tst_VelBookmarkMerge::unreadableVersions()
{
    QDomDocument ours = tree(QStringLiteral("a=A b=B"));
    // Taken before the failing merges, to show that they leave ours exactly as it was and not
    // partly merged.
    const QString before = ours.toString();
    VelXmlLoader::Result read;
    // The return value -1 keeps a failed read apart from a merge without conflicts, which returns
    // 0. The details of the failure are in the read result.
    QCOMPARE(VelBookmarkMerge::mergeInto(tree(QStringLiteral("a=A")).toByteArray(), ours, "<xbel><bookmark></xbel>", &read), -1);
    QVERIFY(!read.ok);
    QVERIFY(read.line > 0);
    QCOMPARE(ours.toString(), before);

    // The root and one folder more than the limit, none of them closed. The expected answer is the
    // depth limit, so it has to be reported before the missing end tags are.
    QByteArray deep = "<xbel>";
    for (int i = 0; i < VelXmlGuard::DefaultMaxDepth + 1; ++i)
        deep += "<folder>";
    QCOMPARE(VelBookmarkMerge::mergeInto(QByteArray(), ours, deep, &read), -1);
    QCOMPARE(read.guard, VelXmlGuard::Result::TooDeep);
    QCOMPARE(ours.toString(), before);

    // The same as a merge without a base, where every item is an addition.
    const QString withoutBase =
        describe(VelBookmarkMerge::merge(QDomDocument(), ours, tree(QStringLiteral("a=A c=C"))).document.documentElement());
    // The broken base does not show in the read result, which stays ok because theirs was read.
    // The expected text had to be worked out beforehand, since this call changes ours.
    QCOMPARE(VelBookmarkMerge::mergeInto("<xbel><bookmark", ours, tree(QStringLiteral("a=A c=C")).toByteArray(), &read), 0);
    QVERIFY(read.ok);
    QCOMPARE(describe(ours.documentElement()), withoutBase);
    QVERIFY(withoutBase.contains(QLatin1String("b=B")) && withoutBase.contains(QLatin1String("c=C")));
}

// Ours is a document, base and theirs are read trees: equal content must
// look equal across the two, or a deletion of theirs would not stand (ours
// would seem to have changed the item) and an addition would not arrive
// as it was written.
void tst_VelBookmarkMerge::readVersionsMatchOurs_data()
{
    QTest::addColumn<QByteArray>("prolog");
    QTest::addColumn<QByteArray>("item");
    QTest::newRow("attributes") << QByteArray()
                                << QByteArray("<bookmark href=\"https://a.example/?x=1&amp;y=2\" added=\"2020\" modified=\"2021\" "
                                              "visited=\"2022\"><title>A</title></bookmark>");
    // Covers character references, a line end that XML parsing turns into a single newline, and a
    // four-byte UTF-8 character that takes two QChars.
    QTest::newRow("references and non-ASCII")
        << QByteArray() << QByteArray("<bookmark href=\"a\"><title>Caf\xc3\xa9 &#x263A; &lt;&gt; &quot;q&quot; \xf0\x9f\x98\x80</title>"
                                      "<desc>line\r\nend</desc></bookmark>");
    QTest::newRow("comment, CDATA, instruction")
        << QByteArray() << QByteArray("<bookmark href=\"a\"><!-- note --><title><![CDATA[<b>bold</b>]]></title><?pi data?></bookmark>");
    QTest::newRow("metadata and visits")
        << QByteArray()
        << QByteArray("<bookmark href=\"a\"><title>A</title><info><metadata owner=\"http://www.velbookmarks.org\">"
                      "<visit_count>3</visit_count><time_visited>90</time_visited></metadata>"
                      "<metadata owner=\"http://freedesktop.org\"><bookmark:icon name=\"x\"/></metadata></info></bookmark>");
    // The item is a folder holding another bookmark, so more than one bookmark comes and goes with
    // it. The test therefore does not assume a fixed number when it checks the addition.
    QTest::newRow("folder with content")
        << QByteArray()
        << QByteArray("<folder folded=\"no\"><title>F</title><desc>d</desc><bookmark href=\"b\"><title>B</title></bookmark>"
                      "<separator/><folder><title>Inner</title></folder><info><metadata owner=\"o\"/></info></folder>");
    QTest::newRow("mixed text") << QByteArray() << QByteArray("<bookmark href=\"a\"><title>  spaced  <x>in</x> after </title></bookmark>");
    // Declined by the fast reader: read through the DOM.
    QTest::newRow("declared entity") << QByteArray("<!DOCTYPE xbel [ <!ENTITY e \"entity text\"> ]>")
                                     << QByteArray("<bookmark href=\"a\"><title>&e;</title></bookmark>");
}

// Merges each item twice, once as a deletion by theirs and once as an addition, with base and
// theirs as VelXmlTree and ours as a DOM document.
void tst_VelBookmarkMerge::readVersionsMatchOurs()
{
    QFETCH(QByteArray, prolog);
    QFETCH(QByteArray, item);
    // A second bookmark that is on all sides gives the merge something unchanged to match and
    // shows that nothing else is removed.
    const QByteArray kept = "<bookmark href=\"k\"><title>K</title></bookmark>";
    const QByteArray with = prolog + "<xbel>" + item + kept + "</xbel>";
    const QByteArray without = prolog + "<xbel>" + kept + "</xbel>";
    const auto read = [](const QByteArray &bytes) {
        VelXmlTree tree;
        if (!VelXmlLoader::load(bytes, &tree).ok)
            qWarning("does not read: %s", bytes.constData());
        return tree;
    };
    const auto document = [](const QByteArray &bytes) {
        QDomDocument parsed;
        if (!parsed.setContent(bytes))
            qWarning("does not parse: %s", bytes.constData());
        return parsed;
    };

    // Theirs deleted the item, ours left it alone: it goes.
    QDomDocument ours = document(with);
    // If the item in ours looked different from the one in the base, it would count as changed and
    // be kept, and two or more bookmarks would be left here.
    QCOMPARE(VelBookmarkMerge::mergeInto(read(with), ours, read(without)), 0);
    QCOMPARE(ours.documentElement().toElement().elementsByTagName(QStringLiteral("bookmark")).size(), 1);
    QCOMPARE(ours.documentElement().firstChildElement().attribute(QStringLiteral("href")), QStringLiteral("k"));

    // Theirs added it: it arrives as theirs wrote it.
    ours = document(without);
    QCOMPARE(VelBookmarkMerge::mergeInto(read(without), ours, read(with)), 0);
    // The expected number is taken from the parsed input, since the folder row brings a nested
    // bookmark: two there, counting the kept one.
    QCOMPARE(ours.documentElement().toElement().elementsByTagName(QStringLiteral("bookmark")).size(),
             document(with).documentElement().toElement().elementsByTagName(QStringLiteral("bookmark")).size());
    QDomDocument expected = document(with);
    // Compares whole trees, so attributes, comments and the position before the kept bookmark have
    // to match as well, which describe() would not show.
    QCOMPARE(VelXmlTree::fromDom(ours) == VelXmlTree::fromDom(expected), true);
}

// The result is a document of its own with ours' declaration, document type
// and the nodes beside the root; ours' own tree is untouched.
void tst_VelBookmarkMerge::keepsFrameAndLeavesOursAlone()
{
    QDomDocument ours;
    QVERIFY(ours.setContent(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE xbel>\n<!-- before -->\n"
                                              "<xbel folded=\"no\"><title>Root</title><bookmark href=\"a\"><title>A</title>"
                                              "<desc>kept</desc></bookmark><info><metadata owner=\"x\"/></info></xbel>\n<!-- after -->")));
    // merge() returns a new document, unlike mergeInto(). The text taken here shows that ours is
    // not changed along the way.
    const QString oursBefore = ours.toString(1);
    const QDomDocument base = tree(QStringLiteral("a=A"));
    const QDomDocument theirs = tree(QStringLiteral("a=A b=B"));

    const VelBookmarkMerge::Result result = VelBookmarkMerge::merge(base, ours, theirs);
    QCOMPARE(ours.toString(1), oursBefore);
    const QDomDocument merged = result.document;
    QCOMPARE(merged.doctype().name(), QStringLiteral("xbel"));
    // QDom represents the XML declaration as a processing instruction, so it is expected as the
    // first node.
    QVERIFY(merged.firstChild().isProcessingInstruction());
    QVERIFY(merged.documentElement().previousSibling().isComment());
    QCOMPARE(merged.documentElement().nextSibling().toComment().data(), QStringLiteral(" after "));
    const QDomElement root = merged.documentElement();
    QCOMPARE(root.attribute(QStringLiteral("folded")), QStringLiteral("no"));
    QCOMPARE(root.firstChildElement(QStringLiteral("title")).text(), QStringLiteral("Root"));
    QCOMPARE(root.firstChildElement(QStringLiteral("bookmark")).firstChildElement(QStringLiteral("desc")).text(), QStringLiteral("kept"));
    // Base and theirs have no description for a, so the one in ours is a change by ours and stays
    // next to the bookmark added by theirs.
    QCOMPARE(describe(root), QStringLiteral("a=A{d:kept} b=B"));
    // The root's "info" stays after the items, where ours had it.
    QCOMPARE(root.lastChildElement().tagName(), QStringLiteral("info"));
}

// A large collection with changes spread over it: every change of either
// side lands, and the untouched items stay in order.
void tst_VelBookmarkMerge::manyItemsFewChanges()
{
    // Builds 20 folders of 50 bookmarks, one string for each folder, so that a change can be made
    // by editing the text at the folder's index.
    QStringList base;
    for (int f = 0; f < 20; ++f) {
        QString folder = QStringLiteral("F%1[").arg(f);
        for (int i = 0; i < 50; ++i)
            folder += QStringLiteral(" u%1.%2=T%1.%2").arg(f).arg(i);
        base.append(folder + QStringLiteral(" ]"));
    }
    QStringList ours = base;
    QStringList theirs = base;
    QStringList expected = base;
    // In each even folder ours renames item 7 and theirs deletes item 20; in the odd folder after
    // it theirs adds one at the end. Each edit is repeated on the expected text. With steps of
    // two, f + 1 goes no further than 19.
    for (int f = 0; f < 20; f += 2) {
        ours[f].replace(QStringLiteral("=T%1.7 ").arg(f), QStringLiteral("=Ours%1 ").arg(f));
        expected[f].replace(QStringLiteral("=T%1.7 ").arg(f), QStringLiteral("=Ours%1 ").arg(f));
        theirs[f + 1].replace(QStringLiteral(" ]"), QStringLiteral(" new%1=N ]").arg(f));
        expected[f + 1].replace(QStringLiteral(" ]"), QStringLiteral(" new%1=N ]").arg(f));
        theirs[f].remove(QStringLiteral(" u%1.20=T%1.20").arg(f));
        expected[f].remove(QStringLiteral(" u%1.20=T%1.20").arg(f));
    }
    const VelBookmarkMerge::Result result = VelBookmarkMerge::merge(tree(base.join(QLatin1Char(' '))), tree(ours.join(QLatin1Char(' '))),
                                                                    tree(theirs.join(QLatin1Char(' '))));
    QCOMPARE(describe(result.document.documentElement()), normalised(expected.join(QLatin1Char(' '))));
    QCOMPARE(result.conflicts, 0);
}

// Versions large enough to be read in threads of their own, from bytes: the
// same result as the small ones.
void tst_VelBookmarkMerge::largeVersionsFromBytes()
{
    QStringList base;
    for (int f = 0; f < 40; ++f) {
        QString folder = QStringLiteral("F%1[").arg(f);
        for (int i = 0; i < 100; ++i)
            folder += QStringLiteral(" https://example.org/%1/%2=Title%1.%2").arg(f).arg(i);
        base.append(folder + QStringLiteral(" ]"));
    }
    QStringList ours = base;
    QStringList theirs = base;
    QStringList expected = base;
    for (int f = 0; f < 40; f += 4) {
        // The trailing space matters with 100 items in a folder: without it, "=Title0.7" would
        // also match the start of "=Title0.70" to "=Title0.79".
        const QString renamed = QStringLiteral("=Title%1.7 ").arg(f);
        ours[f].replace(renamed, QStringLiteral("=Ours%1 ").arg(f));
        expected[f].replace(renamed, QStringLiteral("=Ours%1 ").arg(f));
        theirs[f + 1].replace(QStringLiteral(" ]"), QStringLiteral(" new%1=N ]").arg(f));
        expected[f + 1].replace(QStringLiteral(" ]"), QStringLiteral(" new%1=N ]").arg(f));
        const QString deleted = QStringLiteral(" https://example.org/%1/20=Title%1.20").arg(f);
        theirs[f].remove(deleted);
        expected[f].remove(deleted);
    }
    const QByteArray baseBytes = tree(base.join(QLatin1Char(' '))).toByteArray(1);
    const QByteArray theirBytes = tree(theirs.join(QLatin1Char(' '))).toByteArray(1);
    // Makes sure the generated input really is large. If the short form or the loops shrink, the
    // test fails here and does not go on with versions too small for the purpose.
    QVERIFY(baseBytes.size() + theirBytes.size() > 512 * 1024);
    QDomDocument merged = tree(ours.join(QLatin1Char(' ')));
    // No read result is passed this time; the conflict count of 0 already shows that theirs was
    // read, since a failure would give -1.
    QCOMPARE(VelBookmarkMerge::mergeInto(baseBytes, merged, theirBytes), 0);
    QCOMPARE(describe(merged.documentElement()), normalised(expected.join(QLatin1Char(' '))));
}

// Provides a main() with a QCoreApplication, so no display is needed. The include after it brings
// in the moc output, which a class with Q_OBJECT declared in a source file needs in order to link.
QTEST_GUILESS_MAIN(tst_VelBookmarkMerge)
#include "tst_velbookmarkmerge.moc"
