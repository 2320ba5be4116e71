#ifndef VELBOOKMARKSEARCH_H
#define VELBOOKMARKSEARCH_H

#include "velbookmark.h"
#include "velbookmarks_export.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class VelBookmarkManager;
class VelBookmarkSearchPrivate;

/**
 * @brief Finds the bookmarks of a manager by the words a user types.
 *
 * The search keeps an index of the manager's tree: for every bookmark (and
 * folder) its title, URL, description, keyword and tags, folded for
 * comparison. The index is built on the first query and kept up to date with
 * VelBookmarkManager::changed(): a folder's address renews that folder's part
 * of the index, the root's address (another program's change, a merge, a
 * re-read) the whole of it at the next query.
 *
 * Matching: the query is split at white space; an item matches when every
 * word occurs in one of the searched fields(), anywhere in it. Letter case is
 * ignored (full case folding, so "STRASSE" finds "Straße"), and so are the
 * accents of Latin, Greek and Cyrillic letters ("cafe" finds "Café", "café"
 * finds "Cafe"); marks of other scripts count, since there they tell letters
 * apart. Compatibility forms count as their plain letters ("ﬁ" as "fi").
 *
 * Ranking, as browsers' address bars rank: first by how well the words
 * match, the sum over the words of the best place each word is found at,
 * from best to worst: the keyword or a whole tag; the start of the title; the
 * start of a word of the title; the start of a word of the keyword or tags;
 * the start of the URL's host; the start of a word of the URL; inside the
 * title or at the start of a word of the description; anywhere else. Then by
 * frecency: the visit count weighted by the age of the last visit (full
 * weight within 4 days, then 0.7 within 14, 0.5 within 31, 0.3 within 90,
 * 0.1 after that), then by the last visit, then by title.
 *
 * \code
 * VelBookmarkSearch search(manager);
 * for (const VelBookmark &bookmark : search.search(typed, 10))
 *     completer->add(bookmark.fullText(), bookmark.url());
 * const QUrl url = search.resolveKeyword(typed); // "w qt" -> the "w" bookmark's search
 * \endcode
 *
 * Visits recorded with VelBookmarkManager::updateAccessMetadata(), which
 * emits nothing, count in the ranking after the next changed() or rebuild().
 * Use the search from the manager's thread.
 *
 * @see VelBookmark::keyword(), VelBookmark::tags()
 */
class VELBOOKMARKS_EXPORT VelBookmarkSearch : public QObject
{
    Q_OBJECT
public:
    /// The texts of an item that a query is matched against.
    enum Field {
        TitleField = 0x1,       ///< the title
        UrlField = 0x2,         ///< the "href", and its percent-decoded form
        DescriptionField = 0x4, ///< the "desc" text
        KeywordField = 0x8,     ///< the keyword and the tags
        AllFields = 0xf
    };
    Q_DECLARE_FLAGS(Fields, Field)
    Q_FLAG(Fields)

    /// An index over @p manager's tree, built on the first query.
    explicit VelBookmarkSearch(VelBookmarkManager *manager, QObject *parent = nullptr);
    ~VelBookmarkSearch() override;

    /// The manager searched; null once it is destroyed.
    VelBookmarkManager *manager() const;

    /// Which texts a query is matched against; AllFields by default.
    void setFields(Fields fields);
    Fields fields() const;

    /// Whether folders are found by their titles too; off by default.
    void setIncludeFolders(bool include);
    bool includeFolders() const;

    /**
     * The items matching every word of @p query, best first; at most
     * @p limit of them unless it is negative. A query without words finds
     * nothing. Separators are never found.
     */
    QList<VelBookmark> search(const QString &query, int limit = -1) const;

    /**
     * Whether @p item, a bookmark or folder of the tree, holds every word of
     * @p query in the searched fields, as search() matches them (a folder
     * whether or not includeFolders() is set). Cheap enough for every row
     * of a filter: the query is prepared once for all calls with it.
     */
    bool matches(const VelBookmark &item, const QString &query) const;
    /**
     * The place of @p item in the index, for matchesAt(); -1 when it is not
     * in it (a separator, an item of another tree). Places hold until the
     * next updated(): a filter may keep them for its rows until then.
     */
    int indexOf(const VelBookmark &item) const;
    /// matches() for the item at @p index, an answer of indexOf(); false for -1.
    bool matchesAt(int index, const QString &query) const;

    /**
     * The bookmark whose keyword is @p keyword, compared as the search
     * compares words; the first in the tree when several have it, or null.
     */
    VelBookmark bookmarkForKeyword(const QString &keyword) const;

    /**
     * What @p text typed in an address line stands for when its first word
     * is a bookmark's keyword: that bookmark's URL, with "%s" replaced by the
     * rest of the text percent-encoded and "%S" by the rest as typed (as
     * browsers' keyword searches do), whether the URL stores them as they
     * are or percent-encoded ("%25s", as VelBookmark::setUrl() leaves them).
     * An invalid URL when the first word is no keyword.
     */
    QUrl resolveKeyword(const QString &text) const;

    /// The number of items in the index (building it when needed).
    int count() const;

    /// Reads the whole tree again at the next query, for edits that nobody announced.
    void rebuild();

Q_SIGNALS:
    /// The index followed a change of the tree: results shown may be out of date.
    void updated();

private:
    Q_DECLARE_PRIVATE(VelBookmarkSearch)
    std::unique_ptr<VelBookmarkSearchPrivate> d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VelBookmarkSearch::Fields)

#endif
