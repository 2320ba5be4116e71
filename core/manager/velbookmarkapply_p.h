#ifndef VELBOOKMARKAPPLY_P_H
#define VELBOOKMARKAPPLY_P_H

#include <QDomDocument>

/**
 * Makes a tree with no edits of its own the tree another version gives,
 * in place: the file's new version is applied onto the document a host is
 * showing, so that handles to items that are still there stay valid.
 *
 * Where every item of the other version stands where one of ours does that
 * it plainly is (same kind; a bookmark with the same address or title), the
 * trees differ only in content and the items pair by place. Otherwise they
 * are matched and moved by the three-way merge, with the document as it
 * stands as the base, so the other version wins everywhere. What is left
 * (nodes that are not items between items, the nodes beside the root) is
 * then set as the other version has it. The result is the tree a fresh read
 * of the other version gives.
 */
class VelBookmarkApply
{
public:
    /**
     * Applies @p theirs onto @p ours. Returns false, leaving @p ours in an
     * unspecified state, when the trees cannot be made equal in place (another
     * root, another document type); the caller then takes @p theirs instead.
     */
    static bool applyInto(QDomDocument &ours, const QDomDocument &theirs);

    /// Whether the two trees are equal, node for node (attributes in any order).
    static bool equal(const QDomNode &a, const QDomNode &b);

    VelBookmarkApply() = delete;
};

#endif
