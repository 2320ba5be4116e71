#ifndef VELEDITORDOCUMENT_H
#define VELEDITORDOCUMENT_H

#include "velbookmark.h"
#include "velbookmarkgroup.h"
#include "velbookmarksorter.h"

#include <QDomDocument>
#include <QModelIndexList>
#include <QObject>

class QMimeData;
class QUndoStack;
class VelEditorCommand;
class VelBookmarkManager;
class VelBookmarkModel;
class VelHtmlBookmarkImporter;
class VelBrowserBookmarkImporter;

/**
 * The bookmark file being edited: its manager, the item model on it and the
 * undo history of the edits.
 *
 * Every edit is made through the handles, recorded as a VelEditorCommand and
 * pushed on the undo stack; the command saves and announces the folder
 * concerned through the manager. A change made elsewhere is applied to the
 * same document when the manager re-reads its file, and the history stays
 * usable for the items still there (see VelEditorCommand); only when the
 * manager had to replace the document is the history cleared.
 *
 * Positions are given as the item that new or moved items go after, within
 * the target folder; a null item stands for the front of the folder.
 */
class VelEditorDocument : public QObject
{
    Q_OBJECT
public:
    explicit VelEditorDocument(const QString &file, QObject *parent = nullptr);
    ~VelEditorDocument() override;

    VelBookmarkManager *manager() const;

    /**
     * Whether the file could not be written when it was opened (no
     * permission, a read-only file system, no folder to put it in). A
     * read-only document refuses every edit.
     */
    bool isReadOnly() const;
    /// Whether a save could write @p file: it, or the folder that would hold it, is writable.
    static bool canWrite(const QString &file);
    VelBookmarkModel *model() const;
    QUndoStack *undoStack() const;

    /// The items at @p indexes of model(), in document order, without those inside another one.
    VelBookmark::List itemsAt(const QModelIndexList &indexes) const;

    /// Sets the text of @p item in a column of VelBookmarkModel; false when that column cannot be edited.
    bool setField(const VelBookmark &item, int column, const QVariant &value);
    /**
     * Sets the keyword and the tags of the bookmark @p item, as one step of
     * the history; false for anything but a bookmark of a writable document.
     */
    bool setKeywordAndTags(const VelBookmark &item, const QString &keyword, const QStringList &tags);

    VelBookmark createBookmark(const VelBookmarkGroup &folder, const VelBookmark &after);
    VelBookmarkGroup createFolder(const VelBookmarkGroup &folder, const VelBookmark &after);
    VelBookmark createSeparator(const VelBookmarkGroup &folder, const VelBookmark &after);

    /**
     * @p item, a bookmark or folder just created (the last step of the
     * history), is being named: its name and location edits (setField())
     * join its creation, one step of the history, until finishNewItem().
     */
    bool beginNaming(const VelBookmark &item);
    void finishNewItem();
    /// Takes back the creation of @p item, still being named, with its edits, and forgets it; false otherwise.
    bool abandonNewItem(const VelBookmark &item);

    /**
     * Adds copies of the items that @p data carries (XBEL data, or a URL list
     * that becomes bookmarks) to @p folder; @p text names the edit in the
     * history. Returns the new items.
     */
    VelBookmark::List insertMimeData(const QMimeData *data, const VelBookmarkGroup &folder, const VelBookmark &after,
                                     const QString &text);

    /// Whether @p items may go into @p folder: items of this document, none of them @p folder or above it.
    bool canMove(const VelBookmark::List &items, const VelBookmarkGroup &folder) const;
    /// Moves @p items, in their order, into @p folder; false when nothing moved.
    bool moveItems(const VelBookmark::List &items, const VelBookmarkGroup &folder, const VelBookmark &after);
    /// Removes @p items; @p text names the edit in the history.
    bool removeItems(const VelBookmark::List &items, const QString &text);
    /// Sorts the items of @p folder (see VelBookmarkSorter: separators stay, the runs between them are sorted).
    bool sortFolder(const VelBookmarkGroup &folder, VelBookmarkSorter::Key key = VelBookmarkSorter::ByName,
                    Qt::SortOrder order = Qt::AscendingOrder);
    /// The name of a sort by @p key in the history.
    static QString sortText(VelBookmarkSorter::Key key);
    /**
     * Replaces the whole tree by the dated backup @p backupFile (see
     * VelBookmarkBackups), as one step of the history. False, with the tree
     * unchanged and the reason in @p errorString, when it cannot be read.
     */
    bool restoreBackup(const QString &backupFile, QString *errorString = nullptr);
    /**
     * For each of @p groups (bookmarks that lead to the same page), keeps
     * the first and removes the others, as one step of the history. The kept
     * one counts the visits of all, its last visit the latest of them, and
     * takes a description, keyword or tags it lacks from the others.
     */
    bool mergeDuplicates(const QList<VelBookmark::List> &groups);

    /**
     * Imports the browser's bookmark file @p fileName with @p importer (set
     * up by the caller, which reads its report afterwards) into a new folder
     * at the end of the tree, as one step of the history. Returns the new
     * folder; null, with the tree unchanged, when nothing could be read.
     * A file read only up to a fault gives what was read before it.
     */
    VelBookmarkGroup importHtml(const QString &fileName, VelHtmlBookmarkImporter &importer);

    /**
     * Imports the browser's store @p storeFile with @p importer into a new
     * folder titled @p title at the end of the tree, as one step of the
     * history. Returns the new folder; null, with the tree unchanged, when
     * the store cannot be read (the importer's errorString() says why) or
     * holds nothing to import.
     */
    VelBookmarkGroup importBrowser(const QString &storeFile, VelBrowserBookmarkImporter &importer, const QString &title);

Q_SIGNALS:
    /// The manager replaced the document (its file was read anew); the history is gone.
    void reloaded();
    /// An edit of this document was saved to the file.
    void editSaved();

private:
    void managerChanged();
    void dropStaleHistory();
    VelBookmark placeNew(VelBookmarkGroup &folder, const VelBookmark &item, const VelBookmark &after,
                         const QString &text);
    bool push(VelEditorCommand *command);
    VelEditorCommand *openCommand() const;

    VelBookmarkManager *m_manager;
    VelBookmarkModel *m_model;
    QUndoStack *m_undoStack;
    QDomDocument m_document;
    bool m_readOnly;
    // The document was replaced while a command ran (its save merged).
    bool m_historyStale = false;
    // The creation that the naming of a new item joins (see finishNewItem()).
    VelEditorCommand *m_openCommand = nullptr;
    // The last item made by createBookmark() and the others, and its step.
    const VelEditorCommand *m_created = nullptr;
    QDomElement m_createdItem;
};

#endif
