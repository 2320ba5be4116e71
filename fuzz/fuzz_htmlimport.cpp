// The browsers' bookmark file reader on arbitrary bytes. Whatever it reads
// must stay within the nesting limit, make a document that serialises to
// well-formed XML, and survive an export and a second import unchanged.
#include "velbookmarkgroup.h"
#include "velhtmlbookmarkexporter.h"
#include "velhtmlbookmarkimporter.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

namespace
{
void check(bool condition)
{
    if (!condition)
        std::abort();
}

int depth(const QDomElement &element)
{
    int below = 0;
    for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        below = qMax(below, depth(c));
    return below + 1;
}

// What an export writes as the link text of an untitled bookmark, and so
// what a second import reads as its title.
QString untitledText(const QDomElement &bookmark)
{
    const QUrl url(bookmark.attribute(QStringLiteral("href")), QUrl::TolerantMode);
    if (url.isLocalFile() && !url.fileName().isEmpty())
        return url.fileName();
    return url.toDisplayString();
}

// The imported content; private toolbar marks are left out, since only one
// folder per file carries the mark on export.
void dump(const VelBookmarkGroup &group, QString &out)
{
    for (VelBookmark item = group.first(); !item.isNull(); item = group.next(item)) {
        const QDomElement e = item.internalElement();
        QString title = e.namedItem(QStringLiteral("title")).toElement().text();
        if (title.isEmpty() && e.tagName() == QLatin1String("bookmark"))
            title = untitledText(e);
        out += e.tagName() + u'|' + title + u'|'
            + e.attribute(QStringLiteral("href")) + u'|' + e.attribute(QStringLiteral("toolbar")) + u'|'
            + e.namedItem(QStringLiteral("desc")).toElement().text();
        for (const char *key : {"time_added", "time_visited", "tags", "keyword"})
            out += u'|' + item.metaDataItem(QLatin1String(key));
        out += u'\n';
        if (item.isGroup()) {
            out += u'{';
            dump(item.toGroup(), out);
            out += u'}';
        }
    }
}

QString dump(const VelBookmarkGroup &group)
{
    QString out;
    dump(group, out);
    return out;
}

QDomDocument newDocument()
{
    QDomDocument doc(QStringLiteral("xbel"));
    doc.appendChild(doc.createElement(QStringLiteral("xbel")));
    return doc;
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the options, so one corpus covers them all.
    const uint8_t options = data[0];
    const QByteArray payload(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));

    QDomDocument doc = newDocument();
    VelBookmarkGroup root(doc.documentElement());
    if (options & 2) {
        VelBookmarkGroup existing = root.createNewFolder(QStringLiteral("existing"));
        existing.addBookmark(QStringLiteral("x"), QUrl(QStringLiteral("https://x.example/")), QString());
        existing.internalElement().setAttribute(QStringLiteral("toolbar"), QStringLiteral("yes"));
    }
    VelHtmlBookmarkImporter importer;
    importer.setSkipDuplicates(options & 4);
    const bool complete = importer.importData(payload, root, (options & 1) ? VelHtmlBookmarkImporter::IntoFolder
                                                                          : VelHtmlBookmarkImporter::NewFolder);
    const VelHtmlBookmarkImporter::Report report = importer.report();
    check(complete == report.complete);
    check(complete == importer.errorString().isEmpty());
    // Incomplete: stopped at a place, or no bookmark file at all, which adds nothing.
    check(complete || report.stopLine > 0 || importer.importedGroup().isNull());
    check(depth(doc.documentElement()) <= VelHtmlBookmarkImporter::MaxNestingDepth);

    QDomDocument reread;
    check(bool(reread.setContent(doc.toString())));

    const VelBookmarkGroup imported = importer.importedGroup();
    if (imported.isNull())
        return 0;
    VelHtmlBookmarkExporter exporter;
    const QByteArray html = exporter.exportData(imported);
    check(exporter.report().bookmarks + exporter.report().folders + exporter.report().separators
          >= report.bookmarks + report.folders + report.separators);

    QDomDocument again = newDocument();
    VelBookmarkGroup againRoot(again.documentElement());
    if (options & 1) {
        // Into the same place as before: the items are all that came in.
        if (!(options & 2)) {
            VelHtmlBookmarkImporter second;
            check(second.importData(html, againRoot, VelHtmlBookmarkImporter::IntoFolder));
            check(dump(againRoot) == dump(root));
        }
    } else if (!(options & 2)) {
        VelHtmlBookmarkImporter second;
        check(second.importData(html, againRoot, VelHtmlBookmarkImporter::IntoFolder));
        check(dump(againRoot) == dump(imported));
    }
    return 0;
}
