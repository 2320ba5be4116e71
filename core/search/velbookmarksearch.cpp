#include "velbookmarksearch.h"

#include "velsearchtext_p.h"

#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"
#include "xml/veldomnodekey_p.h"

#include <QDateTime>
#include <QDomElement>
#include <QFileInfo>
#include <QHash>
#include <QPointer>

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace
{
// Between the fields of an item's text, and after the item: neither can be
// typed, and folding turns both into spaces in the texts themselves.
constexpr char fieldEnd = '\x01';
constexpr char itemEnd = '\0';

// The fields in the order they are stored in an item's text.
enum Slot { TitleSlot, KeywordSlot, UrlSlot, DescriptionSlot, SlotCount };

// Where a word was found, from worst to best; a query scores their sum.
enum Place {
    Nowhere = 0,
    Anywhere = 1,
    InTitleOrDescriptionWord = 2,
    UrlWord = 3,
    HostStart = 4,
    KeywordWord = 5,
    TitleWord = 6,
    TitleStart = 7,
    WholeKeyword = 8
};

quintptr keyOf(const QDomNode &node)
{
    return VelDomNodeKey::of(node);
}

struct Entry {
    QDomElement element;
    quint32 start = 0;
    quint32 length = 0; // without the item's end
    quint32 field[SlotCount] = {}; // the length of each field
    int folder = -1; // the record of the folder holding it
    int ownFolder = -1; // for a folder, its own record
    int visits = 0;
    qint64 visited = 0;
    QByteArray keyword; // folded
    bool alive = true;
};

struct Folder {
    QDomElement element;
    int entry = -1; // its own entry; none for the root
    std::vector<int> entries;
    bool alive = true;
};

// Which pairs of adjacent bytes a text holds, hashed into 512 bits: a
// query's pairs that an item lacks rule it out without reading its text.
// (An item's couple of hundred bytes set about a third of the bits.)
struct Signature {
    static constexpr int words = 8;
    quint64 bits[words] = {};

    void add(const char *text, qsizetype length)
    {
        for (qsizetype i = 1; i < length; ++i) {
            const quint32 pair = quint32(quint8(text[i - 1])) << 8 | quint8(text[i]);
            const quint32 hash = (pair * 2654435761u) >> 23;
            bits[hash >> 6] |= quint64(1) << (hash & 63);
        }
    }
    bool covers(const Signature &other) const
    {
        quint64 missing = 0;
        for (int i = 0; i < words; ++i)
            missing |= other.bits[i] & ~bits[i];
        return missing == 0;
    }
};

// The first place of @p word in a short text. Fields are a few dozen bytes:
// the C library's searches cost more in setting up than in searching them.
// Where SSE2 is there (every x86-64), sixteen places are tried at once by
// the word's first and last bytes.
const char *find(const char *haystack, int length, const QByteArray &word)
{
    const int size = int(word.size());
    if (length < size)
        return nullptr;
    const char *needle = word.constData();
    if (size == 1)
        return static_cast<const char *>(std::memchr(haystack, needle[0], std::size_t(length)));
    const auto matchesAt = [&](int i) {
        return size == 2 || std::memcmp(haystack + i + 1, needle + 1, std::size_t(size - 2)) == 0;
    };
    int i = 0;
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i last = _mm_set1_epi8(needle[size - 1]);
    for (; i + 15 + size <= length; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(haystack + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(haystack + i + size - 1));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask) {
            const int at = i + __builtin_ctz(mask);
            if (matchesAt(at))
                return haystack + at;
            mask &= mask - 1;
        }
    }
#endif
    for (; i + size <= length; ++i) {
        if (haystack[i] == needle[0] && haystack[i + size - 1] == needle[size - 1] && matchesAt(i))
            return haystack + i;
    }
    return nullptr;
}

// Where the URL's host begins, after the scheme and a "www.".
int hostStart(const char *url, int length)
{
    const char *scheme = find(url, length, QByteArrayLiteral("://"));
    int at = scheme ? int(scheme - url) + 3 : 0;
    if (length - at >= 4 && std::memcmp(url + at, "www.", 4) == 0)
        at += 4;
    return at;
}

// The best place of @p word in an item's fields (of @p lengths, one after
// another), among the fields @p wanted; Nowhere when it is in none of them.
Place bestPlace(const char *item, const quint32 *lengths, const bool *wanted, const QByteArray &word)
{
    int begin[SlotCount];
    int end[SlotCount];
    int at = 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        begin[slot] = at;
        end[slot] = at + int(lengths[slot]);
        at = end[slot] + 1;
    }
    const int size = int(word.size());
    Place best = Nowhere;
    int host = -1;
    int from = 0;
    // The fields after the keyword offer less and less: once the best found
    // beats all that a field offers, the rest is not read.
    int length = end[SlotCount - 1];
    while (const char *hit = find(item + from, length - from, word)) {
        const int position = int(hit - item);
        from = position + 1;
        // No word holds a field's end, so a match lies within one field.
        int slot = 0;
        while (position >= end[slot])
            ++slot;
        if (!wanted[slot]) {
            from = end[slot] + 1;
            continue;
        }
        const char *text = item + begin[slot];
        const int local = position - begin[slot];
        const bool wordStart = local == 0 || VelSearchText::isBoundary(text[local - 1]);
        Place place = Anywhere;
        switch (slot) {
        case TitleSlot:
            place = local == 0 ? TitleStart : wordStart ? TitleWord : InTitleOrDescriptionWord;
            break;
        case KeywordSlot: {
            const int after = local + size;
            const bool wordEnd = after == int(lengths[slot]) || VelSearchText::isBoundary(text[after]);
            place = wordStart && wordEnd ? WholeKeyword : wordStart ? KeywordWord : Anywhere;
            break;
        }
        case UrlSlot:
            if (host < 0)
                host = hostStart(text, int(lengths[slot]));
            place = local == host ? HostStart : wordStart ? UrlWord : Anywhere;
            break;
        default:
            place = wordStart ? InTitleOrDescriptionWord : Anywhere;
            break;
        }
        best = std::max(best, place);
        if (best == WholeKeyword)
            break;
        if (best >= HostStart)
            length = std::min(length, end[KeywordSlot]);
        else if (best >= InTitleOrDescriptionWord)
            length = std::min(length, end[UrlSlot]);
        if (from >= length)
            break;
    }
    return best;
}

qint64 frecency(int visits, qint64 visited, qint64 now)
{
    if (visits <= 0)
        return 0;
    const qint64 days = (now - visited) / 86400;
    const int weight = days <= 4 ? 100 : days <= 14 ? 70 : days <= 31 ? 50 : days <= 90 ? 30 : 10;
    return qint64(visits) * weight;
}

// Document order of two items of one tree, by their addresses.
bool comesBefore(const VelBookmark &a, const VelBookmark &b)
{
    const QString addressA = a.address();
    const QString addressB = b.address();
    const QList<QStringView> x = QStringView(addressA).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QList<QStringView> y = QStringView(addressB).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < x.size() && i < y.size(); ++i) {
        const uint p = x.at(i).toUInt();
        const uint q = y.at(i).toUInt();
        if (p != q)
            return p < q;
    }
    return x.size() < y.size();
}

// The element's text; the shared string of its one text node when it has
// only that, as nearly every element of a bookmark file has.
QString textOf(const QDomElement &element)
{
    const QDomNode child = element.firstChild();
    if (child.isNull())
        return QString();
    if (child.nextSibling().isNull() && child.isText())
        return child.nodeValue();
    return element.text();
}
}

class VelBookmarkSearchPrivate
{
public:
    explicit VelBookmarkSearchPrivate(VelBookmarkManager *m)
        : manager(m)
    {
    }

    void clear()
    {
        text.clear();
        entries.clear();
        signatures.clear();
        folders.clear();
        folderByKey.clear();
        entryByKey.clear();
        keyed = false;
        keywordEntries.clear();
        deadBytes = 0;
    }

    void ensureBuilt()
    {
        if (built || !manager)
            return;
        // Sized as the last build left it, or at first from the file (a
        // bookmark takes some hundreds of its bytes, a third of them text),
        // so that the index does not grow by copies of itself.
        std::size_t lastEntries = entries.size();
        qsizetype lastText = text.size();
        if (lastEntries == 0) {
            const qint64 bytes = QFileInfo(manager->path()).size();
            lastEntries = std::size_t(bytes / 512);
            lastText = qsizetype(bytes / 3);
        }
        clear();
        entries.reserve(lastEntries);
        signatures.reserve(lastEntries);
        text.reserve(lastText);
        const QDomElement root = manager->root().internalElement();
        const int record = addFolder(root, -1);
        addChildren(root, record);
        built = true;
    }

    int addFolder(const QDomElement &element, int entry)
    {
        Folder folder;
        folder.element = element;
        folder.entry = entry;
        folders.push_back(std::move(folder));
        const int record = int(folders.size()) - 1;
        folderByKey.insert(keyOf(element), record);
        return record;
    }

    void addChildren(const QDomElement &folderElement, int record)
    {
        for (QDomElement child = folderElement.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            const QString tag = child.tagName();
            const bool isFolder = tag == QLatin1String("folder");
            if (!isFolder && tag != QLatin1String("bookmark"))
                continue;
            const int entry = addEntry(child, record, isFolder);
            if (isFolder) {
                const int own = addFolder(child, entry);
                entries[std::size_t(entry)].ownFolder = own;
                addChildren(child, own);
            }
        }
    }

    // Reads the item's texts in one walk of its children, without the
    // handles' lookups (and without adopting a block: a query writes nothing).
    int addEntry(const QDomElement &element, int record, bool isFolder)
    {
        Entry entry;
        entry.element = element;
        entry.folder = record;
        entry.start = quint32(text.size());
        QString title;
        QString description;
        QString keyword;
        QString tags;
        QString visits;
        QString visited;
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            const QString tag = child.tagName();
            if (tag == QLatin1String("title")) {
                if (title.isNull())
                    title = textOf(child);
            } else if (tag == QLatin1String("desc")) {
                if (description.isNull())
                    description = textOf(child);
            } else if (tag == QLatin1String("info")) {
                readPrivateItems(child, keyword, tags, visits, visited);
            }
        }
        qsizetype from = text.size();
        const auto endField = [&](Slot slot) {
            entry.field[slot] = quint32(text.size() - from);
            if (slot + 1 < SlotCount)
                text.append(fieldEnd);
            from = text.size();
        };
        VelSearchText::appendFolded(text, title);
        endField(TitleSlot);
        const QString word = keyword.trimmed();
        VelSearchText::appendFolded(text, word);
        if (!tags.isEmpty()) {
            // Each tag a word of its own: "a,b" ends "a" for a whole-word match.
            text.append(' ');
            QString spaced = tags;
            spaced.replace(QLatin1Char(','), QLatin1String(" , "));
            VelSearchText::appendFolded(text, spaced);
        }
        endField(KeywordSlot);
        if (!isFolder) {
            const QString href = element.attribute(QStringLiteral("href"));
            VelSearchText::appendFolded(text, href);
            if (href.contains(QLatin1Char('%'))) {
                text.append(' ');
                VelSearchText::appendFolded(text, QString::fromUtf8(QByteArray::fromPercentEncoding(href.toUtf8())));
            }
        }
        endField(UrlSlot);
        VelSearchText::appendFolded(text, description);
        endField(DescriptionSlot);
        entry.length = quint32(text.size()) - entry.start;
        text.append(itemEnd);
        Signature signature;
        signature.add(text.constData() + entry.start, entry.length);
        signatures.push_back(signature);
        entry.visits = visits.toInt();
        entry.visited = visited.toLongLong();
        if (!word.isEmpty())
            entry.keyword = VelSearchText::folded(word);
        entries.push_back(std::move(entry));
        const int id = int(entries.size()) - 1;
        folders[std::size_t(record)].entries.push_back(id);
        if (!word.isEmpty())
            keywordEntries[entries.back().keyword].push_back(id);
        if (keyed)
            entryByKey.insert(keyOf(element), id);
        return id;
    }

    static void readPrivateItems(const QDomElement &info, QString &keyword, QString &tags, QString &visits,
                                 QString &visited)
    {
        // The private block, or the last block without owner, which the
        // handles would adopt as it.
        QDomElement block;
        const QString ownerName = QStringLiteral("owner");
        for (QDomElement candidate = info.firstChildElement(QStringLiteral("metadata")); !candidate.isNull();
             candidate = candidate.nextSiblingElement(QStringLiteral("metadata"))) {
            const QString owner = candidate.attribute(ownerName);
            if (owner == QLatin1String(privateMetadataOwner)) {
                block = candidate;
                break;
            }
            if (owner.isEmpty())
                block = candidate;
        }
        for (QDomElement item = block.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
            const QString tag = item.tagName();
            QString *into = tag == QLatin1String("keyword") ? &keyword
                : tag == QLatin1String("tags")              ? &tags
                : tag == QLatin1String("visit_count")       ? &visits
                : tag == QLatin1String("time_visited")      ? &visited
                                                            : nullptr;
            if (into && into->isNull())
                *into = textOf(item);
        }
    }

    void removeEntry(int id)
    {
        Entry &entry = entries[std::size_t(id)];
        if (!entry.alive)
            return;
        entry.alive = false;
        signatures[std::size_t(id)] = Signature();
        deadBytes += entry.length + 1;
        if (keyed)
            entryByKey.remove(keyOf(entry.element));
        if (!entry.keyword.isEmpty()) {
            const auto found = keywordEntries.find(entry.keyword);
            if (found != keywordEntries.end()) {
                found->erase(std::remove(found->begin(), found->end(), id), found->end());
                if (found->empty())
                    keywordEntries.erase(found);
            }
        }
        if (entry.ownFolder >= 0)
            removeFolderContents(entry.ownFolder, true);
        entry.element = QDomElement();
    }

    void removeFolderContents(int record, bool dropRecord)
    {
        const std::vector<int> held = std::move(folders[std::size_t(record)].entries);
        folders[std::size_t(record)].entries.clear();
        for (const int id : held)
            removeEntry(id);
        if (dropRecord) {
            Folder &folder = folders[std::size_t(record)];
            folder.alive = false;
            folderByKey.remove(keyOf(folder.element));
            folder.element = QDomElement();
        }
    }

    // Renews the part of the index below the folder at @p address.
    void update(const QString &address)
    {
        if (!built || !manager)
            return;
        if (address.isEmpty()) {
            built = false;
            return;
        }
        const QDomElement element = manager->findByAddress(address).internalElement();
        const auto found = folderByKey.constFind(keyOf(element));
        if (element.isNull() || found == folderByKey.cend()) {
            built = false;
            return;
        }
        const int record = found.value();
        Folder &folder = folders[std::size_t(record)];
        // The folder's own title may have changed with its contents.
        if (folder.entry >= 0) {
            const int old = folder.entry;
            const int parent = entries[std::size_t(old)].folder;
            entries[std::size_t(old)].ownFolder = -1;
            removeEntry(old);
            const int renewed = addEntry(element, parent, true);
            entries[std::size_t(renewed)].ownFolder = record;
            folders[std::size_t(record)].entry = renewed;
            std::vector<int> &siblings = folders[std::size_t(parent)].entries;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), old), siblings.end());
        }
        removeFolderContents(record, false);
        addChildren(element, record);
        // Compacted by the next full build once the holes outweigh the rest.
        if (deadBytes > quint64(text.size()) / 2)
            built = false;
    }

    struct Hit {
        int id;
        int score;
        qint64 frecency;
    };

    // The folded words of @p query, longest first (the longest rules out the
    // most), and their pairs; kept for the next call with the same query.
    const QList<QByteArray> &prepare(const QString &query)
    {
        if (query == preparedQuery && !preparedQuery.isNull())
            return preparedWords;
        preparedQuery = query;
        preparedWords = VelSearchText::words(query);
        std::stable_sort(preparedWords.begin(), preparedWords.end(),
                         [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
        preparedPairs = Signature();
        for (const QByteArray &word : std::as_const(preparedWords))
            preparedPairs.add(word.constData(), word.size());
        return preparedWords;
    }

    void wantedSlots(bool *slots) const
    {
        slots[TitleSlot] = fields & VelBookmarkSearch::TitleField;
        slots[KeywordSlot] = fields & VelBookmarkSearch::KeywordField;
        slots[UrlSlot] = fields & VelBookmarkSearch::UrlField;
        slots[DescriptionSlot] = fields & VelBookmarkSearch::DescriptionField;
    }

    // The sum of the places of @p words in the entry; 0 when one is missing.
    int score(const Entry &entry, const bool *slots, const QList<QByteArray> &words) const
    {
        const char *item = text.constData() + entry.start;
        int sum = 0;
        for (const QByteArray &word : words) {
            const Place best = bestPlace(item, entry.field, slots, word);
            if (best == Nowhere)
                return 0;
            sum += best;
        }
        return sum;
    }

    int indexOf(const VelBookmark &item)
    {
        ensureBuilt();
        if (item.isNull())
            return -1;
        // Keyed on first use: the searches of an address line need no keys.
        if (!keyed) {
            entryByKey.reserve(qsizetype(entries.size()));
            for (std::size_t id = 0; id < entries.size(); ++id) {
                if (entries[id].alive)
                    entryByKey.insert(keyOf(entries[id].element), int(id));
            }
            keyed = true;
        }
        return entryByKey.value(keyOf(item.internalElement()), -1);
    }

    bool matchesAt(int index, const QString &query)
    {
        ensureBuilt();
        if (index < 0 || std::size_t(index) >= entries.size() || !entries[std::size_t(index)].alive)
            return false;
        const QList<QByteArray> &words = prepare(query);
        if (words.isEmpty() || !signatures[std::size_t(index)].covers(preparedPairs))
            return false;
        bool slots[SlotCount];
        wantedSlots(slots);
        return score(entries[std::size_t(index)], slots, words) > 0;
    }

    QList<VelBookmark> search(const QString &query, int limit)
    {
        QList<VelBookmark> result;
        if (limit == 0)
            return result;
        ensureBuilt();
        const QList<QByteArray> words = prepare(query);
        if (words.isEmpty())
            return result;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        bool slots[SlotCount];
        wantedSlots(slots);
        const Signature wanted = preparedPairs;
        std::vector<Hit> hits;
        const std::size_t count = entries.size();
        for (std::size_t id = 0; id < count; ++id) {
            if (!signatures[id].covers(wanted))
                continue;
            const Entry &entry = entries[id];
            if (!entry.alive || (!includeFolders && entry.ownFolder >= 0))
                continue;
            const int sum = score(entry, slots, words);
            if (sum > 0)
                hits.push_back({int(id), sum, frecency(entry.visits, entry.visited, now)});
        }
        const auto better = [this](const Hit &a, const Hit &b) {
            if (a.score != b.score)
                return a.score > b.score;
            if (a.frecency != b.frecency)
                return a.frecency > b.frecency;
            const Entry &x = entries[std::size_t(a.id)];
            const Entry &y = entries[std::size_t(b.id)];
            if (x.visited != y.visited)
                return x.visited > y.visited;
            const char *p = text.constData() + x.start;
            const char *q = text.constData() + y.start;
            const int order = std::strcmp(p, q);
            if (order != 0)
                return order < 0;
            return a.id < b.id;
        };
        auto end = hits.end();
        if (limit > 0 && std::size_t(limit) < hits.size()) {
            end = hits.begin() + limit;
            std::partial_sort(hits.begin(), end, hits.end(), better);
        } else {
            std::sort(hits.begin(), hits.end(), better);
        }
        result.reserve(end - hits.begin());
        for (auto it = hits.begin(); it != end; ++it)
            result.append(VelBookmark(entries[std::size_t(it->id)].element));
        return result;
    }

    VelBookmark forKeyword(const QString &keyword)
    {
        const QByteArray key = VelSearchText::folded(keyword.trimmed());
        if (key.isEmpty())
            return VelBookmark();
        ensureBuilt();
        const auto found = keywordEntries.constFind(key);
        if (found == keywordEntries.cend())
            return VelBookmark();
        VelBookmark first;
        for (const int id : found.value()) {
            const VelBookmark candidate(entries[std::size_t(id)].element);
            if (candidate.isGroup())
                continue;
            if (first.isNull() || comesBefore(candidate, first))
                first = candidate;
        }
        return first;
    }

    QPointer<VelBookmarkManager> manager;
    VelBookmarkSearch::Fields fields = VelBookmarkSearch::AllFields;
    bool includeFolders = false;
    bool built = false;
    // Every item's folded fields, one after another; removed items zeroed.
    QByteArray text;
    std::vector<Entry> entries;
    // Each entry's pairs of bytes, beside the entries for a fast first pass.
    std::vector<Signature> signatures;
    std::vector<Folder> folders;
    QHash<quintptr, int> folderByKey;
    // Every entry by its element, for matches(); made on its first call.
    QHash<quintptr, int> entryByKey;
    bool keyed = false;
    QString preparedQuery;
    QList<QByteArray> preparedWords;
    Signature preparedPairs;
    QHash<QByteArray, std::vector<int>> keywordEntries;
    quint64 deadBytes = 0;
};

VelBookmarkSearch::VelBookmarkSearch(VelBookmarkManager *manager, QObject *parent)
    : QObject(parent)
    , d_ptr(std::make_unique<VelBookmarkSearchPrivate>(manager))
{
    if (!manager)
        return;
    connect(manager, &VelBookmarkManager::changed, this, [this](const QString &address) {
        Q_D(VelBookmarkSearch);
        d->update(address);
        Q_EMIT updated();
    });
    connect(manager, &QObject::destroyed, this, [this]() {
        Q_D(VelBookmarkSearch);
        d->clear();
        d->built = false;
        Q_EMIT updated();
    });
}

VelBookmarkSearch::~VelBookmarkSearch() = default;

VelBookmarkManager *VelBookmarkSearch::manager() const
{
    Q_D(const VelBookmarkSearch);
    return d->manager;
}

void VelBookmarkSearch::setFields(Fields fields)
{
    Q_D(VelBookmarkSearch);
    d->fields = fields;
}

VelBookmarkSearch::Fields VelBookmarkSearch::fields() const
{
    Q_D(const VelBookmarkSearch);
    return d->fields;
}

void VelBookmarkSearch::setIncludeFolders(bool include)
{
    Q_D(VelBookmarkSearch);
    d->includeFolders = include;
}

bool VelBookmarkSearch::includeFolders() const
{
    Q_D(const VelBookmarkSearch);
    return d->includeFolders;
}

QList<VelBookmark> VelBookmarkSearch::search(const QString &query, int limit) const
{
    Q_D(const VelBookmarkSearch);
    return const_cast<VelBookmarkSearchPrivate *>(d)->search(query, limit);
}

bool VelBookmarkSearch::matches(const VelBookmark &item, const QString &query) const
{
    return matchesAt(indexOf(item), query);
}

int VelBookmarkSearch::indexOf(const VelBookmark &item) const
{
    Q_D(const VelBookmarkSearch);
    return const_cast<VelBookmarkSearchPrivate *>(d)->indexOf(item);
}

bool VelBookmarkSearch::matchesAt(int index, const QString &query) const
{
    Q_D(const VelBookmarkSearch);
    return const_cast<VelBookmarkSearchPrivate *>(d)->matchesAt(index, query);
}

VelBookmark VelBookmarkSearch::bookmarkForKeyword(const QString &keyword) const
{
    Q_D(const VelBookmarkSearch);
    return const_cast<VelBookmarkSearchPrivate *>(d)->forKeyword(keyword);
}

QUrl VelBookmarkSearch::resolveKeyword(const QString &text) const
{
    const QString typed = text.trimmed();
    qsizetype space = 0;
    while (space < typed.size() && !typed.at(space).isSpace())
        ++space;
    const VelBookmark bookmark = bookmarkForKeyword(typed.left(space));
    if (bookmark.isNull())
        return QUrl();
    const QString argument = typed.mid(space).trimmed();
    // The "%s" of a search is in the stored text: a parsed URL would have
    // encoded it once more.
    QString href = bookmark.internalElement().attribute(QStringLiteral("href"));
    // A URL set through QUrl keeps the placeholder encoded.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(argument));
    for (const char *placeholder : {"%25s", "%s"})
        href.replace(QLatin1String(placeholder), encoded);
    for (const char *placeholder : {"%25S", "%S"})
        href.replace(QLatin1String(placeholder), argument);
    return QUrl(href, QUrl::TolerantMode);
}

int VelBookmarkSearch::count() const
{
    Q_D(const VelBookmarkSearch);
    auto *data = const_cast<VelBookmarkSearchPrivate *>(d);
    data->ensureBuilt();
    return int(std::count_if(data->entries.cbegin(), data->entries.cend(), [](const Entry &e) { return e.alive; }));
}

void VelBookmarkSearch::rebuild()
{
    Q_D(VelBookmarkSearch);
    d->built = false;
    Q_EMIT updated();
}
