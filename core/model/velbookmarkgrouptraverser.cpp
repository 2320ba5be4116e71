/*
 * Walks a bookmark folder depth-first in document order and reports what it meets through virtual
 * methods that do nothing by default.
 */
#include "velbookmarkgrouptraverser.h"
#include "velbookmarkgroup.h"

#include <QList>

VelBookmarkGroupTraverser::~VelBookmarkGroupTraverser() = default;

void VelBookmarkGroupTraverser::traverse(const VelBookmarkGroup &root)
{
    // An explicit stack of open folders: deep trees cannot exhaust the call stack.
    QList<VelBookmarkGroup> stack{root};
    VelBookmark current = root.first();
    for (;;) {
        if (current.isNull()) {
            // Only the root is left on the stack. It was not reported as entered, so it is not
            // reported as left.
            if (stack.size() == 1)
                return;
            const VelBookmarkGroup finished = stack.takeLast();
            visitLeave(finished);
            // next() looks only at the siblings of the item it is given, so the root handle can
            // step through any folder.
            current = root.next(finished);
        } else if (current.isGroup()) {
            const VelBookmarkGroup group = current.toGroup();
            visitEnter(group);
            stack.append(group);
            current = group.first();
        } else {
            visit(current);
            current = root.next(current);
        }
    }
}

void VelBookmarkGroupTraverser::visit(const VelBookmark &)
{
}

void VelBookmarkGroupTraverser::visitEnter(const VelBookmarkGroup &)
{
}

void VelBookmarkGroupTraverser::visitLeave(const VelBookmarkGroup &)
{
}
