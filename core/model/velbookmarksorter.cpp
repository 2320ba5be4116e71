/*
 * Works out a sorted order for a folder's items without touching the tree. sorted() walks the
 * folder once, turns each item other than a separator into an entry holding its sort value, and
 * collects entries until a separator comes; the collected section is then sorted and put into the
 * result ahead of that separator. Values are read once per item, so the comparisons do not go back
 * to the document.
 */
#include "velbookmarksorter.h"

#include "velbookmarkgroup.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace
{
// The text serves the name and address keys, the number the dates and the visit count; neither is
// compared unless hasValue is set.
struct Entry {
    VelBookmark item;
    bool folder = false;
    bool hasValue = false;
    QString text;
    qint64 number = 0;
};

// Runs of digits compare by value ("item 2" before "item 10"), the rest as
// the collator says; QCollator's own numeric mode needs ICU, which not every
// Qt has.
int compareNatural(const QCollator &collator, const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype ie = i, je = j;
            while (ie < a.size() && a.at(ie).isDigit())
                ++ie;
            while (je < b.size() && b.at(je).isDigit())
                ++je;
            // By value: leading zeros aside, the longer run is larger.
            QStringView da = QStringView(a).mid(i, ie - i), db = QStringView(b).mid(j, je - j);
            // One digit is kept, so "000" becomes "0"; "007" and "7" come out equal and the
            // comparison goes on behind them.
            while (da.size() > 1 && da.front() == QLatin1Char('0'))
                da = da.mid(1);
            while (db.size() > 1 && db.front() == QLatin1Char('0'))
                db = db.mid(1);
            if (da.size() != db.size())
                return da.size() < db.size() ? -1 : 1;
            if (const int c = da.compare(db))
                return c;
            i = ie;
            j = je;
            continue;
        }
        // At most one side stands at a digit here. Its run is then empty, but the other holds at
        // least one character, so each round moves on.
        qsizetype ie = i, je = j;
        while (ie < a.size() && !a.at(ie).isDigit())
            ++ie;
        while (je < b.size() && !b.at(je).isDigit())
            ++je;
        if (const int c = collator.compare(QStringView(a).mid(i, ie - i), QStringView(b).mid(j, je - j)))
            return c;
        i = ie;
        j = je;
    }
    // At least one text is used up: "a1" against "a1b" leaves 0 and 1 characters, so the shorter
    // comes first.
    return (a.size() - i) == (b.size() - j) ? 0 : ((a.size() - i) < (b.size() - j) ? -1 : 1);
}

bool appliesToFolders(VelBookmarkSorter::Key key)
{
    return key == VelBookmarkSorter::ByName || key == VelBookmarkSorter::ByDateAdded;
}

Entry entryFor(const VelBookmark &item, VelBookmarkSorter::Key key)
{
    Entry entry;
    entry.item = item;
    entry.folder = item.isGroup();
    if (entry.folder && !appliesToFolders(key))
        return entry;
    bool ok = false;
    switch (key) {
    case VelBookmarkSorter::ByName:
        entry.text = item.fullText();
        ok = true;
        break;
    case VelBookmarkSorter::ByAddress:
        entry.text = item.url().toDisplayString();
        ok = !entry.text.isEmpty();
        break;
    case VelBookmarkSorter::ByDateAdded:
        entry.number = item.dateAdded(&ok).toMSecsSinceEpoch();
        break;
    case VelBookmarkSorter::ByLastVisit:
        entry.number = item.lastVisited(&ok).toMSecsSinceEpoch();
        break;
    case VelBookmarkSorter::ByVisitCount:
        entry.number = item.visitCount(&ok);
        break;
    }
    entry.hasValue = ok;
    return entry;
}
}

QList<VelBookmark> VelBookmarkSorter::sorted(const VelBookmarkGroup &folder, Key key, Qt::SortOrder order)
{
    // The C locale has no collation of its own: letters then sort by code.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const bool textual = key == ByName || key == ByAddress;
    const auto before = [&](const Entry &a, const Entry &b) {
        // Decided before the sort direction is applied, which keeps items without a value last in
        // descending order too.
        if (a.hasValue != b.hasValue)
            return a.hasValue;
        if (!a.hasValue)
            return false;
        int c = 0;
        if (key == ByName)
            c = compareNatural(collator, a.text, b.text);
        else if (textual)
            c = collator.compare(a.text, b.text);
        else
            c = a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
        // Equal values must give false both ways; negating the ascending test would break the
        // strict weak ordering that std::stable_sort() requires.
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    };

    QList<VelBookmark> result;
    std::vector<Entry> section;
    const auto flush = [&] {
        std::stable_sort(section.begin(), section.end(), before);
        for (const Entry &entry : section)
            result.append(entry.item);
        section.clear();
    };
    for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item)) {
        if (item.isSeparator()) {
            flush();
            result.append(item);
        } else {
            section.push_back(entryFor(item, key));
        }
    }
    // Sorts what follows the last separator, or the whole folder if it has none.
    flush();
    return result;
}
