#ifndef VELBOOKMARK_H
#define VELBOOKMARK_H

#include "velbookmarknamespaces.h"
#include "velbookmarks_export.h"

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QDateTime;
class QMimeData;
class VelBookmarkGroup;

/// Owner of the icon metadata block, shared with other desktop bookmark writers.
inline constexpr char sharedMetadataOwner[] = "http://freedesktop.org";
/// Owner of this library's private metadata block (toolbar flag, visit statistics).
inline constexpr char privateMetadataOwner[] = "http://www.velbookmarks.org";

/**
 * @brief A light handle on one item of an XBEL bookmark document.
 *
 * A VelBookmark refers to one DOM element: a "bookmark", a "folder", a
 * "separator" or the root "xbel". It holds no data of its own: every read goes
 * to the element and every write changes the document at once. Copies share
 * the element. A null handle reads as empty and ignores writes.
 *
 * Handles never own the document; the document belongs to its
 * VelBookmarkManager. After a change notification holders take fresh handles.
 *
 * Handles take no locks: use a document and its handles from one thread.
 *
 * @see VelBookmarkGroup, VelBookmarkManager
 */
class VELBOOKMARKS_EXPORT VelBookmark
{
public:
    /// How setMetaDataItem() treats a value that is already there.
    enum MetaDataOverwriteMode {
        OverwriteExisting, ///< replace the value
        KeepExisting       ///< write only while the current value is empty
    };

    /**
     * @brief A list of handles that converts to and from QMimeData.
     *
     * The data carries an "application/x-xbel" fragment with deep copies of
     * the items and a plain URL list, for the clipboard and drag and drop.
     */
    class VELBOOKMARKS_EXPORT List : public QList<VelBookmark>
    {
    public:
        List();

        /// Puts the URLs and an XBEL fragment of the items on @p mimeData.
        void populateMimeData(QMimeData *mimeData) const;

        /// True when @p mimeData carries XBEL data or URLs.
        static bool canDecode(const QMimeData *mimeData);

        /// "application/x-xbel" followed by the URL list types.
        static QList<QString> mimeDataTypes();

        /**
         * Rebuilds items from @p mimeData. XBEL data wins over URLs; it is
         * parsed into @p parentDocument, which the caller keeps alive while it
         * uses the handles. URLs become standalone bookmarks.
         */
        static VelBookmark::List fromMimeData(const QMimeData *mimeData, QDomDocument &parentDocument);
    };

    /// A null handle.
    VelBookmark();
    /// A handle on @p element, whatever its tag name.
    VelBookmark(const QDomElement &element);

    /// A handle on the same element as @p other; the element is shared, not copied.
    VelBookmark(const VelBookmark &other);
    /// Makes this handle refer to @p other's element; no element changes.
    VelBookmark &operator=(const VelBookmark &other);
    ~VelBookmark();

    /// True for "folder" and the root "xbel".
    bool isGroup() const;
    /// True for "separator".
    bool isSeparator() const;
    /// True when the element is null.
    bool isNull() const;
    /// True when the element's parent node is an element (false for the root).
    bool hasParent() const;

    /// The title for display: fullText() shortened to 40 characters.
    QString text() const;
    /// The title with line feeds turned into spaces; the translated separator text for separators.
    QString fullText() const;
    /// Sets the title, creating the "title" child when missing.
    void setFullText(const QString &fullText);

    /// The "href" attribute, parsed leniently.
    QUrl url() const;
    /// Sets "href" to the URL in Qt's default form.
    void setUrl(const QUrl &url);

    /// The icon-theme name: the icon block, the older "icon" attribute, then a default by kind or MIME type.
    QString icon() const;
    /// Writes the icon block and removes the older "icon" attribute.
    void setIcon(const QString &icon);

    /**
     * The site icon: the "href" attribute of the icon block, exactly as
     * stored (an icon of VelBookmarkIconCache, or whatever another program
     * wrote there); empty when there is none. icon() does not read it.
     * @see setSiteIcon(), VelBookmarkIconCache::icon()
     */
    QString siteIcon() const;
    /**
     * Sets the icon block's "href" to @p href, creating the block when
     * missing; its "name" stays as it is. An empty @p href removes the attribute.
     */
    void setSiteIcon(const QString &href);

    /// The "desc" text with line feeds turned into spaces; empty for separators.
    QString description() const;
    /// Sets the "desc" text, creating the element when missing.
    void setDescription(const QString &description);

    /// The MIME type stored in the MIME metadata block.
    QString mimeType() const;
    /// Writes the MIME metadata block.
    void setMimeType(const QString &mimeType);

    /// Whether the bookmark is shown in the toolbar; migrates the older "showintoolbar" attribute.
    bool showInToolbar() const;
    /// Sets the private item "showintoolbar" to "yes" or "no".
    void setShowInToolbar(bool show);

    /// The folder that holds this item; null for the root or a detached element.
    VelBookmarkGroup parentGroup() const;
    /// A group handle on the same element, whatever its kind.
    VelBookmarkGroup toGroup() const;

    /// The path of positions from the root ("" for the root, "/0" for its first item, "ERROR" outside a tree).
    QString address() const;
    /// The position among the parent's items, or -1.
    int positionInParent() const;

    /// The element this handle refers to.
    QDomElement internalElement() const;

    /**
     * A new bookmark in a scratch document of its own, for moving into a
     * managed folder with VelBookmarkGroup::addBookmark() or moveBookmark().
     */
    static VelBookmark standaloneBookmark(const QString &title, const QUrl &url, const QString &icon);

    /// The last part of @p address as a number; 0 when it is none.
    static int positionInParent(const QString &address);
    /// @p address without its last part.
    static QString parentAddress(const QString &address);
    /// The address before @p address in the same folder; empty for a first item.
    static QString previousAddress(const QString &address);
    /// The address after @p address in the same folder, whether or not that item exists.
    static QString nextAddress(const QString &address);
    /// The deepest address that is an ancestor of, or equal to, both.
    static QString commonParent(const QString &addressA, const QString &addressB);
    /**
     * Whether @p address is written strictly: empty (the root) or parts of a
     * slash and a number of one to nine digits, nothing before, between or
     * after them ("/0/12"). @see VelBookmarkGroup::itemAt()
     */
    static bool isWellFormedAddress(const QString &address);

    /**
     * True when this item is @p item or holds it at any depth, as a folder
     * or the root holds its contents; false when either handle is null.
     * Moving a folder into an item it is an ancestor of would make a cycle.
     * @see commonAncestor()
     */
    bool isAncestorOf(const VelBookmark &item) const;
    /**
     * The deepest item that is, or holds, both @p a and @p b: the folder
     * they share, or one of them when it holds the other. Null when either
     * is null or they are in different trees.
     */
    static VelBookmark commonAncestor(const VelBookmark &a, const VelBookmark &b);

    /// The "metadata" element of @p owner, created when @p create is true; may adopt an ownerless private block.
    QDomNode metaData(const QString &owner, bool create) const;
    /// The text of the private metadata item @p key.
    QString metaDataItem(const QString &key) const;
    /// Writes the private metadata item @p key.
    void setMetaDataItem(const QString &key, const QString &value, MetaDataOverwriteMode mode = OverwriteExisting);

    /// Records one visit: "time_added" (first only), "time_visited", "visit_count".
    void updateAccessMetadata();
    /**
     * The visits counted by updateAccessMetadata() ("visit_count"); 0, with
     * @p ok (if given) false, when none is recorded or it is not a number.
     */
    int visitCount(bool *ok = nullptr) const;
    /**
     * The last visit recorded by updateAccessMetadata() ("time_visited");
     * invalid, with @p ok (if given) false, when none is recorded.
     */
    QDateTime lastVisited(bool *ok = nullptr) const;
    /**
     * When the item was added: the private item "time_added" (seconds, as
     * updateAccessMetadata() and the browser imports record it), else the
     * XBEL attribute "added" (ISO 8601, as other programs write it); invalid,
     * with @p ok (if given) false, when neither holds a date.
     */
    QDateTime dateAdded(bool *ok = nullptr) const;

    /**
     * The keyword a user types in a host's address line to reach this
     * bookmark (the private item "keyword"); empty when there is none.
     * @see setKeyword(), VelBookmarkSearch::resolveKeyword()
     */
    QString keyword() const;
    /**
     * Sets the keyword, trimmed; an empty one removes the item. The keyword
     * is one word: only the text before the first white space is kept.
     */
    void setKeyword(const QString &keyword);
    /**
     * The tags of the bookmark, in their order and without repeats: the
     * private item "tags", whose text holds them separated by commas, as the
     * browsers' exchange files write them.
     */
    QStringList tags() const;
    /**
     * Sets the tags: each is trimmed, one holding a comma becomes several,
     * empty ones and repeats are dropped; no tags left removes the item.
     */
    void setTags(const QStringList &tags);

    /// Puts this one item on @p mimeData, as List::populateMimeData() does.
    void populateMimeData(QMimeData *mimeData) const;

    /// True when both handles refer to the same node.
    bool operator==(const VelBookmark &other) const;
    /// True when the handles refer to different nodes.
    bool operator!=(const VelBookmark &other) const { return !operator==(other); }

protected:
    /// The element this handle refers to; null for a null handle.
    QDomElement element;
};

#endif
