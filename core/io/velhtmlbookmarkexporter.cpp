#include "velhtmlbookmarkexporter.h"

#include <QDateTime>
#include <QDomDocument>
#include <QUrl>
#include <QSaveFile>

#include <vector>

class VelHtmlBookmarkExporterPrivate
{
public:
    VelHtmlBookmarkExporter::Report report;
    QString errorString;
};

namespace
{
const QString folderTag = QStringLiteral("folder");
const QString bookmarkTag = QStringLiteral("bookmark");
const QString separatorTag = QStringLiteral("separator");

bool isItem(const QDomElement &e)
{
    const QString tag = e.tagName();
    return tag == folderTag || tag == bookmarkTag || tag == separatorTag;
}

QDomElement itemFrom(QDomElement e)
{
    while (!e.isNull() && !isItem(e))
        e = e.nextSiblingElement();
    return e;
}

// The stored text, line feeds included: the model's readers would turn them into spaces.
QString childText(const QDomElement &item, const QString &name)
{
    return item.namedItem(name).toElement().text();
}

/*
 * Escapes markup characters and writes control characters as numeric
 * references. With @p protectEnds, leading and trailing spaces become
 * references too, which readers do not trim.
 */
void appendEscaped(QString &out, QStringView text, bool protectEnds)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    if (protectEnds) {
        while (first < last && text[first] == u' ')
            ++first;
        while (last > first && text[last - 1] == u' ')
            --last;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ' && (i < first || i >= last)) {
            out += QLatin1StringView("&#32;");
            continue;
        }
        switch (c.unicode()) {
        case u'&':
            out += QLatin1StringView("&amp;");
            break;
        case u'<':
            out += QLatin1StringView("&lt;");
            break;
        case u'>':
            out += QLatin1StringView("&gt;");
            break;
        case u'"':
            out += QLatin1StringView("&quot;");
            break;
        case u'\'':
            out += QLatin1StringView("&#39;");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QLatin1StringView("&#") + QString::number(c.unicode()) + u';';
            else
                out += c;
        }
    }
}

void appendAttribute(QString &out, QLatin1StringView name, const QString &value)
{
    if (value.isEmpty())
        return;
    out += u' ' + name + QLatin1StringView("=\"");
    appendEscaped(out, value, false);
    out += u'"';
}

/*
 * A stored time as the file writes it: whole seconds, nothing when it is not
 * a time. The private item wins; files of other XBEL programs carry the
 * ISO 8601 attribute alone (a time without a zone is taken as UTC).
 */
QString seconds(const VelBookmark &item, const QString &key, const QString &attribute)
{
    bool ok = false;
    const uint value = key.isEmpty() ? 0 : item.metaDataItem(key).trimmed().toUInt(&ok, 10);
    if (ok && value > 0)
        return QString::number(value);
    const QString text = item.internalElement().attribute(attribute).trimmed();
    if (text.isEmpty())
        return QString();
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate);
    if (!date.isValid())
        return QString();
    if (date.timeSpec() == Qt::LocalTime)
        date.setTimeSpec(Qt::UTC);
    const qint64 secs = date.toSecsSinceEpoch();
    return secs > 0 ? QString::number(secs) : QString();
}

// The link text of an untitled bookmark: what a browser shows for its URL.
QString displayTitle(const QDomElement &element)
{
    const QUrl url(element.attribute(QStringLiteral("href")), QUrl::TolerantMode);
    if (url.isLocalFile() && !url.fileName().isEmpty())
        return url.fileName();
    return url.toDisplayString();
}

// Deep trees stop indenting further, or their files would grow with the square of the depth.
constexpr int deepestIndent = 32;

void appendIndent(QString &out, int depth)
{
    out += QString(4 * qMin(depth, deepestIndent), u' ');
}

bool isInside(const QDomElement &element, const QDomElement &ancestor)
{
    for (QDomNode n = element.parentNode(); !n.isNull(); n = n.parentNode()) {
        if (n == ancestor)
            return true;
    }
    return false;
}

class Writer
{
public:
    Writer(const VelBookmarkGroup &folder, VelHtmlBookmarkExporter::Report &report)
        : m_folder(folder.internalElement())
        , m_report(report)
    {
        const QDomElement root = m_folder.ownerDocument().documentElement();
        const QDomElement toolbar = VelBookmarkGroup(root).findToolbar();
        if (!toolbar.isNull() && isInside(toolbar, m_folder))
            m_toolbar = toolbar;
    }

    QString write()
    {
        QString title = childText(m_folder, QStringLiteral("title"));
        if (title.trimmed().isEmpty())
            title = QStringLiteral("Bookmarks");
        m_out += QLatin1StringView(
            "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
            "<!-- This is an automatically generated file.\n"
            "     It will be read and overwritten.\n"
            "     DO NOT EDIT! -->\n"
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
            "<TITLE>Bookmarks</TITLE>\n"
            "<H1>");
        appendEscaped(m_out, title, true);
        m_out += QLatin1StringView("</H1>\n\n<DL><p>\n");

        // Depth-first without recursion: the stack holds the open folders.
        std::vector<QDomElement> open;
        QDomElement item = itemFrom(m_folder.firstChildElement());
        for (;;) {
            const int depth = int(open.size()) + 1;
            if (item.isNull()) {
                if (open.empty())
                    break;
                appendIndent(m_out, depth - 1);
                m_out += QLatin1StringView("</DL><p>\n");
                item = itemFrom(open.back().nextSiblingElement());
                open.pop_back();
                continue;
            }
            appendIndent(m_out, depth);
            const QString tag = item.tagName();
            if (tag == folderTag) {
                writeFolder(item, depth);
                open.push_back(item);
                item = itemFrom(item.firstChildElement());
                continue;
            }
            if (tag == bookmarkTag)
                writeBookmark(item, depth);
            else
                writeSeparator();
            item = itemFrom(item.nextSiblingElement());
        }
        m_out += QLatin1StringView("</DL><p>\n");
        return m_out;
    }

private:
    void writeFolder(const QDomElement &element, int depth)
    {
        const VelBookmark folder(element);
        m_out += QLatin1StringView("<DT><H3");
        appendDates(folder);
        if (isToolbar(folder))
            m_out += QLatin1StringView(" PERSONAL_TOOLBAR_FOLDER=\"true\"");
        m_out += u'>';
        appendEscaped(m_out, childText(element, QStringLiteral("title")), true);
        m_out += QLatin1StringView("</H3>\n");
        writeDescription(element, depth);
        appendIndent(m_out, depth);
        m_out += QLatin1StringView("<DL><p>\n");
        ++m_report.folders;
    }

    void writeBookmark(const QDomElement &element, int depth)
    {
        const VelBookmark bookmark(element);
        // The URL as stored, and always an HREF: an entry without one is no bookmark to a reader.
        m_out += QLatin1StringView("<DT><A HREF=\"");
        appendEscaped(m_out, element.attribute(QStringLiteral("href")), false);
        m_out += u'"';
        appendDates(bookmark);
        appendAttribute(m_out, QLatin1StringView("TAGS"), bookmark.metaDataItem(QStringLiteral("tags")));
        appendAttribute(m_out, QLatin1StringView("SHORTCUTURL"), bookmark.metaDataItem(QStringLiteral("keyword")));
        m_out += u'>';
        // Browsers show an empty link as a blank entry.
        const QString title = childText(element, QStringLiteral("title"));
        appendEscaped(m_out, title.isEmpty() ? displayTitle(element) : title, true);
        m_out += QLatin1StringView("</A>\n");
        writeDescription(element, depth);
        ++m_report.bookmarks;
    }

    void appendDates(const VelBookmark &item)
    {
        appendAttribute(m_out, QLatin1StringView("ADD_DATE"), seconds(item, QStringLiteral("time_added"), QStringLiteral("added")));
        appendAttribute(m_out, QLatin1StringView("LAST_VISIT"),
                        seconds(item, QStringLiteral("time_visited"), QStringLiteral("visited")));
        appendAttribute(m_out, QLatin1StringView("LAST_MODIFIED"), seconds(item, QString(), QStringLiteral("modified")));
    }

    void writeSeparator()
    {
        m_out += QLatin1StringView("<HR>\n");
        ++m_report.separators;
    }

    void writeDescription(const QDomElement &element, int depth)
    {
        const QString description = childText(element, QStringLiteral("desc"));
        if (description.isEmpty())
            return;
        appendIndent(m_out, depth);
        m_out += QLatin1StringView("<DD>");
        appendEscaped(m_out, description, true);
        m_out += u'\n';
    }

    // One folder per file carries the mark, as browsers expect.
    bool isToolbar(const VelBookmark &folder)
    {
        if (!m_toolbar.isNull())
            return folder.internalElement() == m_toolbar;
        if (m_markedPrivately)
            return false;
        m_markedPrivately = folder.metaDataItem(QStringLiteral("personal_toolbar_folder")) == QLatin1StringView("true");
        return m_markedPrivately;
    }

    QDomElement m_folder;
    VelHtmlBookmarkExporter::Report &m_report;
    QDomElement m_toolbar;
    bool m_markedPrivately = false;
    QString m_out;
};
}

VelHtmlBookmarkExporter::VelHtmlBookmarkExporter()
    : d_ptr(new VelHtmlBookmarkExporterPrivate)
{
}

VelHtmlBookmarkExporter::~VelHtmlBookmarkExporter() = default;

QByteArray VelHtmlBookmarkExporter::exportData(const VelBookmarkGroup &folder)
{
    Q_D(VelHtmlBookmarkExporter);
    d->report = Report();
    d->errorString.clear();
    if (folder.isNull()) {
        d->errorString = tr("There is no folder to export.", "@info");
        return QByteArray();
    }
    return Writer(folder, d->report).write().toUtf8();
}

bool VelHtmlBookmarkExporter::exportFile(const VelBookmarkGroup &folder, const QString &fileName)
{
    Q_D(VelHtmlBookmarkExporter);
    const QByteArray data = exportData(folder);
    if (data.isEmpty())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        d->errorString = tr("Could not write %1: %2", "@info").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

VelHtmlBookmarkExporter::Report VelHtmlBookmarkExporter::report() const
{
    Q_D(const VelHtmlBookmarkExporter);
    return d->report;
}

QString VelHtmlBookmarkExporter::errorString() const
{
    Q_D(const VelHtmlBookmarkExporter);
    return d->errorString;
}
