#ifndef VELSYNCMERGE_P_H
#define VELSYNCMERGE_P_H

#include <QDomDocument>

/**
 * Three-way merge by id, for trees in which every folder and bookmark of all
 * three versions carries a unique id (the sync's own files and the
 * extension's always do). Ids say which items are one, so nothing is
 * matched by content: each item takes its content and its folder from the
 * side that changed them, its place from ours where ours moved it; a
 * deletion stands only where the other side left the item and everything
 * in it as it was. Where both sides changed an item's content differently,
 * ours wins and the conflict is counted.
 */
namespace VelSyncMerge
{
/// Whether merge() applies: unique ids on every item and no separators.
bool applies(const QDomDocument &document);

/// The merged tree in ours' frame; @p conflicts receives the count.
QDomDocument merge(const QDomDocument &base, const QDomDocument &ours, const QDomDocument &theirs, int *conflicts);
}

#endif
