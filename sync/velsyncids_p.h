#ifndef VELSYNCIDS_P_H
#define VELSYNCIDS_P_H

#include <QByteArray>
#include <QDomDocument>
#include <QHash>
#include <QString>

/**
 * The conventions of the browsers' sync extension for its XBEL files: every
 * folder and bookmark carries a numeric "id", and a comment right after the
 * root's start tag records the highest id handed out, so that a writer never
 * reuses one. The extension drops the "info" blocks; they stay local.
 */
namespace VelSyncIds
{
/// The highest id the document records or carries (0 when none).
int highestId(const QDomDocument &document);

/**
 * Gives every folder and bookmark without an id, or with an id used before
 * in document order, a new one above @p highest and the document's own
 * highest, then rewrites the highest-id comment. Returns the new highest.
 */
int assignIds(QDomDocument &document, int highest, bool *changed = nullptr, const QDomDocument &server = QDomDocument());

/**
 * The merge matches items by content, so an item that one side changed and
 * the other moved can come out twice. Two bookmarks with one id and one
 * address are one item: the copy that moved away from its place in
 * @p base stays and takes the other copy's title if only that one changed.
 * Returns how many copies went.
 */
int joinCopies(QDomDocument &merged, const QDomDocument &base);

/// A deep copy without any "info" element below the root: what is uploaded.
QDomDocument withoutLocalMetadata(const QDomDocument &document);

/// The "info" children of the root (key "") and of every item with an id.
QHash<QString, QDomElement> localMetadata(const QDomDocument &document);

/// Puts the blocks of @p metadata back on the items of @p document with the same id.
void restoreLocalMetadata(QDomDocument &document, const QHash<QString, QDomElement> &metadata);

/// A short text per id (element name, attributes, title, address) to tell changed items.
QHash<QString, QByteArray> signatures(const QDomDocument &document);

/// How many ids differ between @p before and @p after: added, removed or changed.
int differences(const QHash<QString, QByteArray> &before, const QHash<QString, QByteArray> &after);
}

#endif
