/*
 * Builds imported bookmarks, folders and separators straight into a DOM tree, and offers the
 * helpers that go with it: nesting depth, date text, and URL keys for finding duplicates. An
 * ItemWriter is made by one of its static functions, which attach the new element to its parent,
 * and then appends further parts on request. It never searches the item, so the order of calls is
 * the order of elements in the document. collectUrls() and urlKey() belong together: a URL must
 * pass through urlKey() before it is looked up in the collected set.
 */
#include "velimportedtree_p.h"

#include "velbookmark.h"

#include <QUrl>

namespace VelImportedTree
{
// The count stops at the first node that is not an element, normally the document itself. A child
// of the root element gives 2, a null node 0.
int elementDepth(QDomNode node)
{
    int depth = 0;
    for (; node.isElement(); node = node.parentNode())
        ++depth;
    return depth;
}

QString isoDate(qint64 seconds)
{
    // The upper bound is the last second of year 9999; a fifth digit of the year would not fit the
    // fixed layout below.
    Q_ASSERT(seconds >= 0 && seconds <= Q_INT64_C(253402300799));
    // Days to a civil date in the proleptic Gregorian calendar, in integers:
    // as Qt's ISO form, without its time zone machinery, once per date of an import.
    const qint64 days = seconds / 86400;
    const int daySeconds = int(seconds % 86400);
    // Shifts day 0 to 1 March of year 0. With years starting in March the leap day comes last, and
    // 400 years always have 146097 days. For 2019-06-18, days is 18065, z 737533, era 5 and
    // dayOfEra 7048.
    const qint64 z = days + 719468;
    const qint64 era = z / 146097;
    const qint64 dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365: (7048 - 4) / 365 gives year 19 of the era,
    // and dayOfYear becomes 7048 - 6939 = 109.
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0. Here mp is 547 / 153 = 3, so the day is 109 - 92 + 1 = 18 and
    // the month 6.
    const qint64 mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the year that began the March before, hence the added 1.
    const int year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    char text[21];
    // Fills the digits from the right and pads with zeros: put(5, 6, 2) writes "06".
    const auto put = [&text](int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            text[at + i] = char('0' + value % 10);
    };
    put(0, year, 4);
    text[4] = '-';
    put(5, month, 2);
    text[7] = '-';
    put(8, day, 2);
    text[10] = 'T';
    put(11, daySeconds / 3600, 2);
    text[13] = ':';
    put(14, daySeconds / 60 % 60, 2);
    text[16] = ':';
    put(17, daySeconds % 60, 2);
    text[19] = 'Z';
    return QString::fromLatin1(text, 20);
}

QString urlKey(const QString &href)
{
    const QString encoded = QUrl(href, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
    // An href that QUrl cannot parse encodes to nothing; its raw text then serves as the key, so
    // such entries do not all count as one.
    return encoded.isEmpty() ? href : encoded;
}

void collectUrls(const QDomElement &root, QSet<QString> &urls)
{
    const QString bookmarkTag = QStringLiteral("bookmark");
    const QString folderTag = QStringLiteral("folder");
    QDomElement e = root.firstChildElement();
    while (!e.isNull()) {
        if (e.tagName() == bookmarkTag) {
            const QString href = e.attribute(QStringLiteral("href"));
            if (!href.isEmpty())
                urls.insert(urlKey(href));
        }
        if (e.tagName() == folderTag) {
            const QDomElement child = e.firstChildElement();
            if (!child.isNull()) {
                e = child;
                continue;
            }
        }
        // Climbs until some ancestor has a next sibling. Arriving back at root means the walk is
        // done; without the break below, the outer loop would never end.
        while (!e.isNull() && e != root) {
            const QDomElement sibling = e.nextSiblingElement();
            if (!sibling.isNull()) {
                e = sibling;
                break;
            }
            e = e.parentNode().toElement();
        }
        if (e == root)
            break;
    }
}

ItemWriter::ItemWriter(const QDomElement &element)
    : m_doc(element.ownerDocument())
    , m_element(element)
{
}

QDomElement ItemWriter::append(QDomElement parent, const QString &name)
{
    QDomElement child = m_doc.createElement(name);
    parent.appendChild(child);
    return child;
}

void ItemWriter::appendText(QDomElement parent, const QString &text)
{
    parent.appendChild(m_doc.createTextNode(text));
}

ItemWriter ItemWriter::bookmark(QDomElement parent, const QString &href, const QString &title)
{
    ItemWriter writer(parent.ownerDocument().createElement(QStringLiteral("bookmark")));
    writer.m_element.setAttribute(QStringLiteral("href"), href);
    writer.appendText(writer.append(writer.m_element, QStringLiteral("title")), title);
    parent.appendChild(writer.m_element);
    // The private block stays null here, so the first setItem() adds a second metadata element to
    // this same info, after the shared one.
    writer.m_info = writer.append(writer.m_element, QStringLiteral("info"));
    QDomElement shared = writer.append(writer.m_info, QStringLiteral("metadata"));
    // One shared string for every item: the DOM keeps a copy of the handle, not of the text.
    static const QString sharedOwner = QString::fromLatin1(sharedMetadataOwner);
    shared.setAttribute(QStringLiteral("owner"), sharedOwner);
    writer.m_icon = writer.append(shared, QStringLiteral("bookmark:icon"));
    writer.m_icon.setAttribute(QStringLiteral("name"), QString());
    return writer;
}

ItemWriter ItemWriter::folder(QDomElement parent, const QString &title)
{
    ItemWriter writer(parent.ownerDocument().createElement(QStringLiteral("folder")));
    parent.appendChild(writer.m_element);
    writer.appendText(writer.append(writer.m_element, QStringLiteral("title")), title);
    return writer;
}

void ItemWriter::separator(QDomElement parent)
{
    parent.appendChild(parent.ownerDocument().createElement(QStringLiteral("separator")));
}

void ItemWriter::setDescription(const QString &text)
{
    appendText(append(m_element, QStringLiteral("desc")), text);
}

void ItemWriter::setItem(const QString &key, const QString &value)
{
    // The block, and for a folder the info around it, is made on the first item and reused
    // afterwards. A key given twice yields two elements.
    if (m_private.isNull()) {
        if (m_info.isNull())
            m_info = append(m_element, QStringLiteral("info"));
        m_private = append(m_info, QStringLiteral("metadata"));
        static const QString privateOwner = QString::fromLatin1(privateMetadataOwner);
        m_private.setAttribute(QStringLiteral("owner"), privateOwner);
    }
    appendText(append(m_private, key), value);
}
}
