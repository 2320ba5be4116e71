#ifndef VELXMLREADER_P_H
#define VELXMLREADER_P_H

#include <QByteArray>

class QDomDocument;
class VelXmlTree;

/**
 * A fast reader for the XML that bookmark files are made of.
 *
 * Reads the common subset straight from the bytes into a QDomDocument built
 * through the public DOM API, without recursion: UTF-8 (with or without a
 * byte order mark and an XML 1.0 declaration naming UTF-8), ASCII names with
 * at most one colon, the five predefined entities and character references,
 * comments, processing instructions, CDATA sections and a document type
 * without an internal subset. Element and attribute names are shared, one
 * QString per distinct name, and so are repeated short values (attribute
 * values and text up to 64 ASCII characters) as far as a small table keeps
 * them.
 *
 * The document is the one QDomDocument::setContent() builds from the same
 * bytes without namespace processing, node for node: types, names, values
 * (null or empty alike), namespace fields, attribute value normalisation,
 * line end normalisation, the document type's fields, the XML declaration as
 * setContent() rebuilds it and its rule of dropping text that trimmed() would
 * leave empty. One difference remains, which the public API cannot avoid:
 * the nodes carry no line and column numbers (QDomNode::lineNumber() and
 * columnNumber() are -1).
 *
 * Anything else is declined as a whole, before the caller's document is
 * touched: any well-formedness error, an internal subset, an undeclared
 * entity, non-ASCII names, other encodings, XML 1.1. The caller then hands
 * the very same bytes to setContent(), which keeps its error messages and
 * positions, the partial tree of a damaged file and its handling of rare
 * constructs.
 */
class VelXmlReader
{
public:
    /**
     * Reads @p data into a new document and assigns it to @p document. Returns
     * false, leaving @p document as it was, when the data lies outside the
     * subset; call QDomDocument::setContent() with it then.
     */
    static bool read(const QByteArray &data, QDomDocument *document);

    /**
     * Reads @p data into the light tree of its root element, with the same
     * tokens and the same subset as read() into a document: @p tree is what
     * VelXmlTree::fromDom() makes of the document read() would give. Returns
     * false, leaving @p tree as it was, on anything read() would decline.
     */
    static bool read(const QByteArray &data, VelXmlTree *tree);

    VelXmlReader() = delete;
};

#endif
