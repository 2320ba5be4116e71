#ifndef VELBOOKMARKMERGE_P_H
#define VELBOOKMARKMERGE_P_H

#include "xml/velxmlloader_p.h"

#include <QDomDocument>

class VelXmlTree;

/**
 * Three-way merge of bookmark trees: the version both sides started from
 * (base), this process's tree (ours) and the file as another process left
 * it (theirs).
 *
 * Items carry no identifiers, so each side's items are first matched to the
 * base's: top-down within matched folders by identical content, then by URL
 * and title, folders by title or by the children they share; then across the
 * whole tree for moves. Every item then takes the change of the side that
 * made one: its content part by part (attributes, title, description, each
 * metadata entry), its folder and its place. Additions of both sides are
 * kept, each after the neighbour it follows on its side. A deletion stands
 * only when the other side left the item and everything inside it as it was;
 * otherwise the item stays, changed.
 *
 * Where both sides changed the same part of an item differently, or moved it
 * to different folders, ours wins and the conflict is counted: the caller
 * keeps theirs elsewhere. Visit counts add both sides' visits, and the last
 * visit is the later one; they never conflict.
 */
class VelBookmarkMerge
{
public:
    struct Result {
        QDomDocument document;
        /// Items on which ours overrode a different change of theirs.
        int conflicts = 0;
    };

    /**
     * Merges theirs' changes into @p ours in place: items that stay keep
     * their elements (handles to them stay valid), items only theirs has are
     * copied in, items deleted go. Ours' frame (declaration, nodes beside the
     * root) stays. Returns the conflicts, as Result::conflicts.
     */
    static int mergeInto(const QDomDocument &base, QDomDocument &ours, const QDomDocument &theirs);

    /// As above, with base and theirs read into light trees (an empty tree: no base).
    static int mergeInto(const VelXmlTree &base, QDomDocument &ours, const VelXmlTree &theirs);

    /**
     * As above, from the bytes of base and theirs as their files hold them,
     * each read through VelXmlLoader into a light tree while ours is walked.
     * A base that does not read (or none, empty) merges as no base. When
     * theirs does not read, returns -1 and leaves @p ours as it was;
     * @p theirRead (if given) receives how theirs read.
     */
    static int mergeInto(const QByteArray &base, QDomDocument &ours, const QByteArray &theirs,
                         VelXmlLoader::Result *theirRead = nullptr);

    /// As mergeInto(), into a copy of @p ours; @p ours is left as it was.
    static Result merge(const QDomDocument &base, const QDomDocument &ours, const QDomDocument &theirs);
};

#endif
