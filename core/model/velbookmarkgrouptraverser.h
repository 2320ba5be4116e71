#ifndef VELBOOKMARKGROUPTRAVERSER_H
#define VELBOOKMARKGROUPTRAVERSER_H

#include "velbookmarks_export.h"

class VelBookmark;
class VelBookmarkGroup;

/**
 * @brief Walks a folder depth-first and reports every item.
 *
 * Subclasses override the visits they need. The walk keeps its own stack, so
 * deep trees do not exhaust the call stack. The root passed to traverse() is
 * reported to neither visitEnter() nor visitLeave().
 *
 * The walk runs in the calling thread and changes nothing; do not edit the
 * folder from a visit.
 */
class VELBOOKMARKS_EXPORT VelBookmarkGroupTraverser
{
public:
    virtual ~VelBookmarkGroupTraverser();

    /// Walks every item below @p root in document order.
    void traverse(const VelBookmarkGroup &root);

    /// Called for every bookmark and separator.
    virtual void visit(const VelBookmark &bookmark);
    /// Called when the walk enters a folder, before its content.
    virtual void visitEnter(const VelBookmarkGroup &group);
    /// Called when the walk has finished a folder.
    virtual void visitLeave(const VelBookmarkGroup &group);
};

#endif
