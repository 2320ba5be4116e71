// What keeps concurrent saves from losing edits costs: the check of the file
// before every save, and the three-way merge when another program changed it.

#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "velbookmarkmanager.h"
#include "manager/velbookmarkmerge_p.h"
#include "xml/veldomwriter_p.h"

#include <QDomDocument>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>

#include <memory>
#include <sys/stat.h>

namespace Bench
{
namespace
{
// Each call builds a tree of its own. Input that does not parse ends the run, so callers need not
// check for an empty document.
QDomDocument parse(const QByteArray &bytes)
{
    QDomDocument document(QStringLiteral("xbel"));
    if (!document.setContent(bytes))
        qFatal("the generated collection does not parse");
    return document;
}

// The merge as a save runs it: base and theirs read from their bytes into
// light trees while ours is walked, then merged into ours in place.
int mergeBytes(const QByteArray &base, QDomDocument &ours, const QByteArray &theirs)
{
    // The result is the number of conflicts, and a negative one means that a version could not be
    // read. The timed callers ignore the count and rely on the fatal exit.
    const int conflicts = VelBookmarkMerge::mergeInto(base, ours, theirs);
    if (conflicts < 0)
        qFatal("the generated collection does not read");
    return conflicts;
}

// The bookmarks of the tree in document order.
QList<QDomElement> bookmarksOf(const QDomDocument &document)
{
    QList<QDomElement> result;
    // Qt's node list is live and follows later changes to the document. Copying it into a plain
    // list keeps the positions fixed while changeOurs() and changeTheirs() add and remove
    // elements.
    const QDomNodeList list = document.elementsByTagName(QStringLiteral("bookmark"));
    result.reserve(list.size());
    for (int i = 0; i < list.size(); ++i)
        result.append(list.at(i).toElement());
    return result;
}

// Makes the element without attaching it; the caller decides where it goes. The title is its only
// child element, which changeOurs() relies on when it takes the title out with
// firstChildElement().
QDomElement newBookmark(QDomDocument &document, const QString &title)
{
    QDomElement bookmark = document.createElement(QStringLiteral("bookmark"));
    bookmark.setAttribute(QStringLiteral("href"), QStringLiteral("https://example.org/new/") + title);
    QDomElement text = document.createElement(QStringLiteral("title"));
    text.appendChild(document.createTextNode(title));
    bookmark.appendChild(text);
    return bookmark;
}

// Ours renames 100 bookmarks and adds 100; theirs deletes 100, changes the
// description of 100 others and adds 100: 500 changes spread over the tree.
void changeOurs(QDomDocument &document)
{
    const QList<QDomElement> bookmarks = bookmarksOf(document);
    // Spreads the edits evenly: 10000 bookmarks give a step of 100, so i touches the positions 0,
    // 100 up to 9900. Ours uses the offsets 0 and 1 from there and theirs 2, 3 and 4. The two
    // sides therefore edit different bookmarks as long as the step is at least 5, that is, from
    // 500 bookmarks on.
    const qsizetype step = bookmarks.size() / 100;
    for (int i = 0; i < 100; ++i) {
        QDomElement bookmark = bookmarks.at(i * step);
        QDomElement title = bookmark.firstChildElement(QStringLiteral("title"));
        // Only the title of the helper bookmark is used: it moves into the existing bookmark in
        // place of the old title, and the rest of the helper is dropped.
        bookmark.replaceChild(newBookmark(document, QStringLiteral("ours %1").arg(i)).firstChildElement(), title);
        // The neighbour only serves to find a folder. The new bookmark goes to the end of that
        // folder, not next to the neighbour.
        bookmarks.at(i * step + 1).parentNode().appendChild(newBookmark(document, QStringLiteral("ours new %1").arg(i)));
    }
}

void changeTheirs(QDomDocument &document)
{
    // Read before the first removal, so the offsets below count positions in the unchanged tree.
    // With a step of 100, i = 1 deletes bookmark 102, describes 103 and adds to the folder of 104.
    const QList<QDomElement> bookmarks = bookmarksOf(document);
    const qsizetype step = bookmarks.size() / 100;
    for (int i = 0; i < 100; ++i) {
        QDomElement deleted = bookmarks.at(i * step + 2);
        // The handle in the list keeps the removed element alive, so the remaining entries are not
        // disturbed.
        deleted.parentNode().removeChild(deleted);
        QDomElement described = bookmarks.at(i * step + 3);
        // Ours adds no desc elements, which is why registerMerge() can count them to see whether
        // theirs was taken in.
        QDomElement desc = document.createElement(QStringLiteral("desc"));
        desc.appendChild(document.createTextNode(QStringLiteral("theirs %1").arg(i)));
        described.appendChild(desc);
        bookmarks.at(i * step + 4).parentNode().appendChild(newBookmark(document, QStringLiteral("theirs new %1").arg(i)));
    }
}

// Another program's file: the collection with @p count small bookmarks
// added in one new folder at its end, one per line.
QByteArray withManyNew(const QByteArray &xbel, int count)
{
    QByteArray added = "<folder>\n<title>Imported</title>\n";
    added.reserve(count * 80);
    for (int i = 0; i < count; ++i) {
        const QByteArray id = QByteArray::number(i);
        added += "<bookmark href=\"https://example.net/" + id + "\"><title>New " + id + "</title></bookmark>\n";
    }
    added += "</folder>\n";
    QByteArray out = xbel;
    // The last closing tag is the end of the root element, so the new folder becomes its last
    // child. The bytes of the base before it stay exactly as they were.
    out.insert(out.lastIndexOf("</xbel>"), added);
    return out;
}

// The 400,000 small bookmarks another program added to one folder: the
// merge is linear in the siblings of a folder, and the lock is held only
// for the check and the write.
void registerManyNew(int base, int count)
{
    // Registers one case with two sides: loading theirs' file, and the save that merges it into a
    // manager holding the small base. Both handle about the same number of bookmarks, so the ratio
    // reads as a number of loads.
    const QString id = QStringLiteral("merge/many-new/%1").arg(count);
    const QString subject = QStringLiteral("save that merges %1 new").arg(count);
    const QString reference = QStringLiteral("manager construction on theirs");
    Case c;
    c.id = id;
    c.group = QStringLiteral("merge");
    c.shape = QStringLiteral("one folder");
    c.n = count;
    c.comparisons = {{subject, reference, Goal::below(3.0)}};
    c.note = QStringLiteral("merge/many-new: another program added %1 small bookmarks (about 70 bytes each) to one new "
                            "folder of a %2-bookmark file; ours renamed and added 100 bookmarks. The save that merges "
                            "them against a load of theirs' file; goal below 3 loads.")
                 .arg(count)
                 .arg(base);
    addCase(c, minimumSamples, [id, base, count, subject, reference] {
        const Collection &col = collection(base, Shape::Flat);
        const QByteArray theirBytes = withManyNew(col.xbel, count);
        // Only the path is fixed here. Each sample writes the file itself, because the save before
        // it left the merged result there.
        const QString path = workFile(id + QStringLiteral(".xml"));
        // A file of its own for the load, so the saves of the other side never change what is
        // loaded.
        const QString loadPath = writeWorkFile(id + QStringLiteral(".load.xml"), theirBytes);
        std::vector<Side> sides;
        sides.push_back({reference, [loadPath] {
                             // Declared outside the timed function and reset after it, so that
                             // freeing the tree does not count as loading.
                             std::unique_ptr<VelBookmarkManager> manager;
                             const double t = timeOnce([&] { manager = std::make_unique<VelBookmarkManager>(loadPath); });
                             manager.reset();
                             return t;
                         }});
        sides.push_back({subject, [path, col, theirBytes, count] {
                             // Every sample goes through the same order: write the base, load it,
                             // edit ours in the tree, then put theirs in the file. Loading after
                             // theirs was written would make theirs the base and leave nothing to
                             // merge.
                             writeFileOrDie(path, col.xbel);
                             auto manager = std::make_unique<VelBookmarkManager>(path);
                             QDomDocument document = manager->internalDocument();
                             changeOurs(document);
                             writeFileOrDie(path, theirBytes);
                             settleHeap();
                             const double t = timeOnce([&] {
                                 if (!manager->save(true))
                                     qFatal("save failed");
                             });
                             // Checks that the save took theirs in. Without the merge the tree
                             // would hold only the base of 1000 and the 100 bookmarks ours added,
                             // far below the 400000 expected here.
                             if (manager->internalDocument().elementsByTagName(QStringLiteral("bookmark")).size() < count)
                                 qFatal("the save did not merge");
                             manager.reset();
                             return t;
                         }});
        return sides;
    });
}

// What reading ours' document costs at least: every node through Qt's
// public DOM API, its name, value and attributes, as the merge's digest of
// each item reads it.
size_t walkDocument(const QDomDocument &document)
{
    // Adding up the sizes gives the reads a result that the caller checks, so the walk does not
    // count as work without effect.
    size_t seen = 0;
    const QDomNode top = document.documentElement();
    QDomNode node = top;
    // Visits the nodes in document order without recursion, so deep nesting uses no stack. It goes
    // to the first child if there is one, otherwise to the next sibling, otherwise up until an
    // ancestor has one. For a root with the children b and c the order is root, b, c, and the
    // climb from c back to the root ends it.
    for (;;) {
        seen += size_t(node.nodeName().size()) + size_t(node.nodeValue().size());
        if (node.hasAttributes()) {
            const QDomNamedNodeMap attributes = node.attributes();
            for (int a = 0; a < attributes.length(); ++a)
                seen += size_t(attributes.item(a).nodeValue().size());
        }
        const QDomNode child = node.firstChild();
        if (!child.isNull()) {
            node = child;
            continue;
        }
        for (;;) {
            // Tested before the sibling is asked for, so the walk does not run on into nodes that
            // follow the root element. It also ends the walk for a root without children.
            if (node == top)
                return seen;
            const QDomNode next = node.nextSibling();
            if (!next.isNull()) {
                node = next;
                break;
            }
            node = node.parentNode();
        }
    }
}

// Sets the price of the file check against that of a whole save. The three sides use the same
// path, and no other program's change is written to it, so the save has nothing to merge.
void registerCheck(int n)
{
    const QString id = QStringLiteral("check/flat/%1").arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("check");
    c.shape = shapeName(Shape::Flat);
    c.n = n;
    c.comparisons = {
        {QStringLiteral("file check (stat)"), QStringLiteral("save(true), file unchanged"), Goal::atMost(0.01)},
        {QStringLiteral("save lock + file check"), QStringLiteral("save(true), file unchanged"), Goal::none()},
    };
    c.note = QStringLiteral("check: every save compares the file's state with the one it last read or wrote (one stat) "
                            "under a lock file beside it; \"save lock\" is the QLockFile taken and released, which "
                            "writes and syncs its small file.");
    addCase(c, iterationsFor(n), [id, n] {
        const Collection &col = collection(n, Shape::Flat);
        const QString path = writeWorkFile(id + QStringLiteral(".xml"), col.xbel);
        auto manager = std::make_shared<VelBookmarkManager>(path);
        // Encoded once in advance, so that the timed part holds the system call and not the
        // conversion of the name.
        const QByteArray name = QFile::encodeName(path);
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("save(true), file unchanged"), [manager] {
                             return timeOnce([&] {
                                 if (!manager->save(true))
                                     qFatal("save failed");
                             });
                         }});
        sides.push_back({QStringLiteral("file check (stat)"), [name] {
                             // The word struct is needed because the function stat hides the type
                             // of the same name.
                             struct stat info;
                             return timeOnce([&] {
                                 if (::stat(name.constData(), &info) != 0)
                                     qFatal("stat failed");
                             });
                         }});
        sides.push_back({QStringLiteral("save lock + file check"), [path, name] {
                             struct stat info;
                             return timeOnce([&] {
                                 // Created inside the timed function, so its destructor, which
                                 // releases the lock, is timed too.
                                 QLockFile lock(path + QLatin1String(".lock"));
                                 // Waits at most one second for the lock. The stat runs only once
                                 // the lock is held, because the first failure ends the condition.
                                 if (!lock.tryLock(1000) || ::stat(name.constData(), &info) != 0)
                                     qFatal("lock failed");
                             });
                         }});
        return sides;
    });
}

// Compares the merge alone, a whole save that merges and a plain walk of ours with the time of
// loading the file. The inputs are built once in the setup, and each sample works on copies or on
// freshly written files.
void registerMerge(int n)
{
    const QString id = QStringLiteral("merge/flat/%1").arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("merge");
    c.shape = shapeName(Shape::Flat);
    c.n = n;
    c.comparisons = {
        {QStringLiteral("three-way merge of the trees"), QStringLiteral("manager construction"), Goal::atMost(1.0)},
        {QStringLiteral("save that merges"), QStringLiteral("manager construction"), Goal::atMost(3.0)},
        {QStringLiteral("bare walk of ours' document"), QStringLiteral("manager construction"), Goal::none()},
        {QStringLiteral("bare walk of ours' document"), QStringLiteral("three-way merge of the trees"), Goal::none()},
    };
    c.note = QStringLiteral("merge: ours renamed and added 100 bookmarks each, theirs deleted, described and added 100 "
                            "each. The merge reads base and theirs from their bytes into light trees and merges "
                            "them into ours in place; \"save that merges\" also reads the file, checks it again "
                            "under the lock and writes the merged tree. The merged file is checked, once, to be "
                            "byte for byte the one the same merge makes from base and theirs read through Qt's DOM. "
                            "\"Bare walk of ours' document\" reads every node's name, value and attributes "
                            "through Qt's public DOM API, as the merge reads ours.");
    addCase(c, iterationsFor(n), [id, n] {
        const Collection &col = collection(n, Shape::Flat);
        const QString path = writeWorkFile(id + QStringLiteral(".xml"), col.xbel);
        // The load side has its own copy, since the saving side keeps rewriting the file at the
        // other path.
        const QString loadPath = writeWorkFile(id + QStringLiteral(".load.xml"), col.xbel);
        QDomDocument ours = parse(col.xbel);
        changeOurs(ours);
        const QByteArray theirBytes = mergeTheirBytes(col.xbel);
        {
            // Both ways of reading the versions give the same file.
            QDomDocument fromTrees = ours.cloneNode(true).toDocument();
            QDomDocument fromDom = ours.cloneNode(true).toDocument();
            mergeBytes(col.xbel, fromTrees, theirBytes);
            // The same merge with base and theirs given as parsed documents instead of bytes.
            VelBookmarkMerge::mergeInto(parse(col.xbel), fromDom, parse(theirBytes));
            // The trees are compared by their written form, which covers the order of the items as
            // well as their content.
            if (VelDomWriter::toUtf8(fromTrees, 1) != VelDomWriter::toUtf8(fromDom, 1))
                qFatal("the merge of the read trees differs from the merge of the documents");
        }

        std::vector<Side> sides;
        sides.push_back({QStringLiteral("manager construction"), [loadPath] {
                             std::unique_ptr<VelBookmarkManager> manager;
                             const double t = timeOnce([&] { manager = std::make_unique<VelBookmarkManager>(loadPath); });
                             manager.reset();
                             return t;
                         }});
        sides.push_back({QStringLiteral("three-way merge of the trees"), [base = col.xbel, ours, theirBytes] {
                             // Cloned anew for every sample and before the clock starts: a second
                             // merge into the same tree would find theirs already taken in.
                             QDomDocument merged = ours.cloneNode(true).toDocument();
                             settleHeap();
                             const double t = timeOnce([&] { mergeBytes(base, merged, theirBytes); });
                             // Theirs described 100 bookmarks and ours none, so an equal count of
                             // desc elements means that nothing arrived from theirs.
                             if (merged.elementsByTagName(QStringLiteral("desc")).size() == ours.elementsByTagName(QStringLiteral("desc")).size())
                                 qFatal("the merge took nothing in");
                             return t;
                         }});
        // The walk only reads, so this side can use the shared tree without a clone.
        sides.push_back({QStringLiteral("bare walk of ours' document"), [ours] {
                             size_t seen = 0;
                             const double t = timeOnce([&] { seen = walkDocument(ours); });
                             if (seen == 0)
                                 qFatal("the walk saw nothing");
                             return t;
                         }});
        sides.push_back({QStringLiteral("save that merges"), [path, col, theirBytes] {
                             // Puts the base back, because the previous sample left its merged
                             // file at this path. QSaveFile writes to a temporary file and
                             // replaces the target on commit(), so the file changes as a whole.
                             QSaveFile reset(path);
                             if (!reset.open(QIODevice::WriteOnly) || reset.write(col.xbel) != col.xbel.size() || !reset.commit())
                                 qFatal("cannot write the base");
                             auto manager = std::make_unique<VelBookmarkManager>(path);
                             QDomDocument document = manager->internalDocument();
                             changeOurs(document);
                             // Theirs arrives only now that the manager has loaded the base and
                             // holds ours' edits, which gives the save three differing versions.
                             QSaveFile other(path);
                             if (!other.open(QIODevice::WriteOnly) || other.write(theirBytes) != theirBytes.size() || !other.commit())
                                 qFatal("cannot write theirs");
                             // The merge works in place: what it took in shows in the tree.
                             const int before = manager->internalDocument().elementsByTagName(QStringLiteral("desc")).size();
                             // Comes after all the preparation, so that nothing but the save lies
                             // between it and the measurement.
                             settleHeap();
                             const double t = timeOnce([&] {
                                 if (!manager->save(true))
                                     qFatal("save failed");
                             });
                             if (manager->internalDocument().elementsByTagName(QStringLiteral("desc")).size() == before)
                                 qFatal("the save did not merge");
                             manager.reset();
                             return t;
                         }});
        return sides;
    });
}
}

namespace
{
// A tree of @p folders folders of 5 bookmarks each, then @p loose bookmarks
// in the root; @p renamed of the folders carry another title, and @p added
// bookmarks follow in the root.
QByteArray scalingTree(int folders, int renamed, int added)
{
    QByteArray xml = "<xbel>";
    for (int f = 0; f < folders; ++f) {
        // The first folders get the other title: with 250 renamed, the folders 0 to 249 do. The
        // number stays in the title, so titles remain distinct.
        xml += "<folder><title>" + QByteArray(f < renamed ? "renamed " : "folder ") + QByteArray::number(f) + "</title>";
        for (int i = 0; i < 5; ++i) {
            // The id, such as "3.4" for the last bookmark of folder 3, depends only on the
            // position. Trees made with different arguments therefore agree in all the bookmarks
            // inside their folders.
            const QByteArray id = QByteArray::number(f) + '.' + QByteArray::number(i);
            xml += "<bookmark href=\"https://example.org/" + id + "\"><title>B " + id + "</title></bookmark>";
        }
        xml += "</folder>";
    }
    // The additions follow the folders as children of the root and have addresses under a path of
    // their own, so none repeats a bookmark from a folder.
    for (int i = 0; i < added; ++i) {
        const QByteArray id = QByteArray::number(i);
        xml += "<bookmark href=\"https://example.org/new/" + id + "\"><title>N " + id + "</title></bookmark>";
    }
    return xml + "</xbel>";
}

// How the merge grows: theirs adds 16 times as many bookmarks to one folder,
// or renames 16 times as many folders. Ours renamed one folder's bookmark,
// so that each is a real three-way merge.
void registerScaling(const QString &what, int small, bool addition)
{
    const QString id = QStringLiteral("merge/scaling/%1").arg(what);
    // A start of 2500 added bookmarks grows to 40000, and 250 renamed folders grow to 4000. A
    // merge with linear cost would take 16 times as long, so the goal of 20 leaves a quarter on
    // top.
    const int large = small * 16;
    const QString smallName = QStringLiteral("merge, theirs %1 %2").arg(what).arg(small);
    const QString largeName = QStringLiteral("merge, theirs %1 %2").arg(what).arg(large);
    Case c;
    c.id = id;
    c.group = QStringLiteral("merge");
    c.shape = QStringLiteral("scaling");
    c.n = large;
    c.comparisons = {{largeName, smallName, Goal::atMost(20.0)}};
    c.note = QStringLiteral("merge/scaling: ×16 the items theirs added to the root or the folders it renamed; "
                            "goal ≤ ×20 the time.");
    addCase(c, 7, [=] {
        // The base has the same size for both sides, so only the number of changes differs.
        // Additions go to a small tree of 200 folders, which is 1000 bookmarks. Renaming needs as
        // many folders as the larger side renames: 4000, with 20000 bookmarks.
        const int folders = addition ? 200 : large;
        struct Inputs {
            QByteArray base;
            QDomDocument ours;
            QByteArray theirs;
        };
        // Builds the three versions for n changes. Capturing by reference is fine because it is
        // called only while this setup function runs.
        const auto inputs = [&](int n) {
            Inputs in;
            in.base = scalingTree(folders, 0, 0);
            in.ours = parse(in.base);
            // Goes to the first folder, its first bookmark and that bookmark's title. The next
            // statement changes the text "B 0.0" there to "ours", a place that theirs leaves alone
            // in both variants.
            QDomElement title = in.ours.documentElement().firstChildElement().firstChildElement(QStringLiteral("bookmark"))
                                    .firstChildElement(QStringLiteral("title"));
            title.firstChild().setNodeValue(QStringLiteral("ours"));
            in.theirs = addition ? scalingTree(folders, 0, n) : scalingTree(folders, n, 0);
            // Shared with the returned side, so the versions outlive this function and every
            // sample reuses them without building them again.
            return std::make_shared<Inputs>(in);
        };
        const auto side = [](std::shared_ptr<Inputs> in) {
            return [in] {
                // The stored ours has to stay unmerged for the next sample, so the merge gets a
                // deep clone, made before the timing.
                QDomDocument merged = in->ours.cloneNode(true).toDocument();
                settleHeap();
                const double t = timeOnce([&] { mergeBytes(in->base, merged, in->theirs); });
                return t;
            };
        };
        std::vector<Side> sides;
        sides.push_back({smallName, side(inputs(small))});
        sides.push_back({largeName, side(inputs(large))});
        return sides;
    });
}
}

// The sizes keep the edits apart: even the base of 1000 bookmarks for the many-new case gives
// changeOurs() a step of 10.
void registerMergeCases()
{
    registerCheck(10000);
    registerMerge(10000);
    registerScaling(QStringLiteral("added"), 2500, true);
    registerScaling(QStringLiteral("renamed"), 250, false);
    registerManyNew(1000, 400000);
}

// Makes the edits of ours available outside this file, where changeOurs() cannot be reached. The
// merging save in cases_memory.cpp uses it, so its memory figures belong to the same changes as
// the times here.
void changeMergeOurs(QDomDocument &document)
{
    changeOurs(document);
}

// Theirs as another program would leave it: parsed, changed and written out again by Qt's DOM. Its
// layout may thus differ from the base also where no bookmark changed. The input bytes are not
// modified, so the caller can go on using them as the base.
QByteArray mergeTheirBytes(const QByteArray &xbel)
{
    QDomDocument changed = parse(xbel);
    changeTheirs(changed);
    return changed.toString(1).toUtf8();
}
}
