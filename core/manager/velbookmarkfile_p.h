#ifndef VELBOOKMARKFILE_P_H
#define VELBOOKMARKFILE_P_H

#include "file/velfilestate_p.h"
#include "file/velsnapshot_p.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

/**
 * The load and save of one bookmark file, for its manager: what the manager
 * last read or wrote there (the file's state and those bytes, the base of a
 * merge), and whether the file on disk is damaged, so that saving must not
 * back it up over the last good ".bak".
 *
 * It reports what happened and leaves the announcing to the manager, which
 * owns the document and emits its signals.
 */
class VelBookmarkFile
{
public:
    explicit VelBookmarkFile(const QString &path);

    /// The bookmark file's path, exactly as given.
    QString path() const { return m_path; }

    /// How many dated backups saves of path() keep (0: none).
    int dailyBackupCount() const { return m_dailyBackups; }
    void setDailyBackupCount(int count) { m_dailyBackups = qMax(0, count); }
    static constexpr int DefaultDailyBackups = 10;

    struct Loaded {
        /// The tree; always with a root element.
        QDomDocument document;
        /// False when the file could not be read at all and @p document is the default tree.
        bool read = false;
        /// For the user when the tree does not show the file as it is; empty otherwise.
        QString notice;
    };
    /// Reads the file. A damaged file is kept aside and its backup loaded when that is whole.
    Loaded load();

    struct Saved {
        bool ok = false;
        /// True when another program's change was merged into the document given, in place.
        bool merged = false;
        QDomDocument document;
        /// For the user about another program's change, even when the save failed.
        QString notice;
        /// For the user when @p ok is false.
        QString error;
    };
    /**
     * Writes @p document to @p target under the save lock, with a ".bak"
     * of what was there and, when @p toolbarCache, the toolbar folder beside
     * it. Saving to the own path first merges a change another program made
     * since the last load or save, before the lock is taken (under the lock
     * only a change made meanwhile is merged, so the lock is held for little
     * more than the write); undeclared prefixes the document uses are
     * declared in it then, and only in the file elsewhere.
     */
    Saved save(QDomDocument document, const QString &target, bool toolbarCache);

    struct Reloaded {
        /// The tree to show: the file's, or @p ours with the file's changes merged into it in place.
        QDomDocument document;
        /// True when @p ours was kept (merged or unchanged) rather than replaced.
        bool kept = false;
        /// True when the file turned out damaged: @p ours stands and must be written back.
        bool writeBack = false;
        /// The file's tree when it was applied onto @p ours: no longer needed, to be freed when convenient.
        QDomDocument spent;
        /// For the user when the tree does not show the file as it is; empty otherwise.
        QString notice;
    };
    /**
     * Reads the file again after another program changed it. Without edits
     * of ours that are not on disk (@p unsaved, or @p ours no longer the
     * tree last read or written) the result is the tree load() would give,
     * made of @p ours in place where it can be, so that handles to items
     * still there stay valid. Otherwise the file's changes are merged into
     * @p ours in place, with the last bytes read or written as the common
     * base, so that no edit is lost. A file that no
     * longer reads is never taken over a tree: it is kept aside once, and
     * @p ours stands, to be written back.
     */
    Reloaded reload(QDomDocument ours, bool unsaved);

    /// Whether @p document is the tree as last loaded, saved or merged with the file.
    bool shows(const QDomDocument &document) const;
    /// Takes @p document as that tree: a change made for showing, not an edit.
    void setShown(const QDomDocument &document);

    /**
     * Moves what is kept of the file (the base of a merge) out of memory:
     * called on a later turn of the event loop after a load, save or
     * re-read, so that none of them waits for it.
     */
    void settle();

    /// Builds the root of a new collection in @p document, which is empty.
    static void buildDefaultRoot(QDomDocument &document);

private:
    Saved mergeConcurrentChange(QDomDocument ours);

    // A text known by its size and hash only; UnknownSize when it cannot be
    // known any more.
    static constexpr qsizetype UnknownSize = -2;
    struct Digest {
        qsizetype size = -1;
        size_t hash = 0;
        bool operator==(const Digest &other) const { return size == other.size && hash == other.hash; }
    };
    static Digest digestOf(const QByteArray &bytes);

    // The base of a merge: the bytes last read or written, and the file
    // they are in.
    void setBase(const QByteArray &bytes);
    void clearBase();
    // The base's bytes; empty, with @p lost, when they cannot be read back.
    QByteArray base(bool *lost = nullptr) const;
    bool baseIs(const QByteArray &bytes) const;
    Digest shownDigest() const;

    const QString m_path;
    // The file as last read or written: a save that finds another state
    // merges with the base.
    VelFileState m_state;
    // The base is not kept in memory: settle() writes it into an unnamed
    // file beside the bookmark file (the file itself may be rewritten in
    // place by another program, and its old bytes gone), read back when a
    // merge needs it and known by its digest. Until then, or when no such
    // file can be made, it is held here.
    QByteArray m_baseCopy;
    VelSnapshot m_baseSnapshot;
    Digest m_baseDigest;
    // The digest of the tree's text as last loaded, saved or merged with
    // the file: a tree that no longer gives it holds edits that are not on
    // disk. After a read it is that of the tree of the base, made only when
    // asked for, so that loading never serialises the tree.
    mutable Digest m_shown;
    mutable bool m_shownFromBase = false;
    // Set by setShown(): the tree shown is no longer just the one of the base.
    bool m_shownSet = false;
    // When a merge replaced the base before the digest was made: the bytes
    // it is made from instead (null otherwise).
    mutable QByteArray m_shownSource;
    // Set while the file on disk is known to be unreadable: backing it up
    // would only replace the last good ".bak" with it (it is kept aside as
    // ".corrupt" already). Cleared by the next successful save or load.
    bool m_skipBackup = false;
    int m_dailyBackups = DefaultDailyBackups;
};

#endif
