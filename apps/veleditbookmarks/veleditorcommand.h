#ifndef VELEDITORCOMMAND_H
#define VELEDITORCOMMAND_H

#include <QDomElement>
#include <QPointer>
#include <QUndoCommand>

#include <functional>
#include <memory>
#include <vector>

class VelBookmarkManager;

/**
 * One undoable edit of a bookmark document.
 *
 * The edit is made through the handles while the command records it, step by
 * step: where each node stood before and after a move, an insertion or a
 * removal, and the own content (attributes, title, description, metadata) of
 * an element before and after a change of it. Undo walks the steps back, redo
 * forwards, so either direction leaves the document, and the saved file,
 * exactly as it was; then the command calls emitChanged() for the deepest
 * folder that holds everything it touched.
 *
 * The first redo(), when the command is pushed, only announces: the edit has
 * been made already. Steps refer to nodes of one document; a document that
 * the manager replaced is never touched.
 *
 * Another program's change to the file is applied to the same document in
 * place, and the history stays: steps place nodes after the item before
 * them, not at a number, so items added or removed around them do not
 * matter. An undo or redo whose items, folders or neighbours are no longer
 * where the command left them (another program removed or moved them) does
 * nothing and makes the command obsolete: the undo stack drops it, and it
 * never acts on an item that happens to stand there now.
 */
class VelEditorCommand : public QUndoCommand
{
public:
    VelEditorCommand(VelBookmarkManager *manager, const QString &text);
    ~VelEditorCommand() override;

    /// Records how @p change, which moves, inserts or removes @p node, places it.
    void recordPlacement(const QDomNode &node, const std::function<void()> &change);
    /// Records @p node, which was made and placed already, as inserted.
    void recordInsertion(const QDomNode &node);
    /// Records how @p change alters @p element's own content; its items are not looked at.
    void recordContent(const QDomElement &element, const std::function<void()> &change);

    /// True when no recorded step changed anything.
    bool isEmpty() const;
    /// The folder that emitChanged() is called for.
    QDomElement announcedFolder() const;

    /**
     * While set, edits of @p element's own content (its naming right after
     * it was made) join this command instead of being steps of their own.
     * A null element ends that.
     */
    void setOpenFor(const QDomElement &element);
    QDomElement openFor() const;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    /// Whether @p element is a bookmark, a folder or a separator.
    static bool isItem(const QDomNode &node);
    /**
     * Whether a command is being done or undone now. Its save may merge
     * another program's change and replace the document; the history must
     * not be cleared under the undo stack before it has finished.
     */
    static bool running();

private:
    struct Step;
    struct Placement;
    struct Content;

    void touch(const QDomNode &folder);
    // Applies (or reverts) every step; false, with none applied, when one cannot be.
    bool run(bool forwards);
    bool documentIsCurrent() const;
    void announce();

    QPointer<VelBookmarkManager> m_manager;
    QDomDocument m_document;
    QDomElement m_folder;
    QDomElement m_openFor;
    std::vector<std::unique_ptr<Step>> m_steps;
    bool m_applied = true;
};

#endif
