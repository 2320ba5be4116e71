#ifndef VELDOMWRITER_P_H
#define VELDOMWRITER_P_H

#include <QByteArray>
#include <QStringList>

class QDomDocument;
class QDomNode;

/**
 * Serialises a DOM tree straight to UTF-8.
 *
 * The output is byte for byte what QDomDocument::toString(indent).toUtf8()
 * gives (and, for one node, what the QTextStream operator writes for it),
 * except that the attributes of an element, and the entity and notation
 * declarations of a document type, are written sorted by their qualified
 * name. Qt writes them in hash order, which changes from process to process,
 * so every save by a new process would reorder the whole file.
 *
 * The tree is walked through parent and sibling links, never recursively, so
 * any depth is fine. Given a @p maxIndentDepth, lines deeper than that are
 * indented as lines at that depth: the indentation of a deep tree would
 * otherwise grow its text with the square of its depth. Only white space
 * between elements changes, which reading drops.
 */
namespace VelDomWriter
{
/**
 * The depth beyond which bookmark files are not indented further: deeper
 * than any folder tree people keep, and an import of thousands of unclosed
 * lists saves a few times its input, not hundreds.
 */
constexpr int BookmarkFileIndentDepth = 32;

enum Option {
    NoOption = 0,
    /**
     * Characters that XML cannot hold at all, not even as references (C0
     * controls other than tab, line feed and carriage return, U+FFFE and
     * U+FFFF), are written as U+FFFD, wherever they stand: page titles can
     * carry them, and a file with one would not read back.
     */
    XmlSafe = 1,
};
Q_DECLARE_FLAGS(Options, Option)

/** The whole document, as QDomDocument::toString(indent) writes it. */
QByteArray toUtf8(const QDomDocument &doc, int indent, int maxIndentDepth = -1, Options options = NoOption);

/**
 * A bookmark file's text, with what a save must know of it, found in the
 * same pass over the tree: whether it reads back, and which namespace
 * prefixes it uses without a declaration in scope.
 */
struct FileText {
    /// The document as toUtf8(doc, 1, BookmarkFileIndentDepth, XmlSafe) writes it.
    QByteArray bytes;
    /// The deepest nesting of elements, the root element counting as 1.
    int depth = 0;
    /**
     * True when the text holds nothing that the input guard looks at beyond
     * the nesting: no entity declaration or reference, no document type
     * identifiers, no markup characters where names, comments or
     * processing instructions are written as they are, and no XML
     * declaration but the library's own. Otherwise only the guard's own
     * scan of the bytes tells whether they load again.
     */
    bool plainMarkup = true;
    /**
     * Prefixes of element and attribute names (taken literally, as the
     * library reads files) that no "xmlns:" attribute of the element or an
     * ancestor declares; "xml" needs none. Sorted, each once.
     */
    QStringList undeclaredPrefixes;
    /**
     * True when some element or attribute was made with namespace support:
     * the writer declares its namespace itself, and undeclaredPrefixes does
     * not account for it.
     */
    bool namespaceNodes = false;
};

/** The text of a bookmark file; @p sizeHint (the last such text's size, or 0) sizes the buffer. */
FileText bookmarkFileText(const QDomDocument &doc, qsizetype sizeHint = 0);

/**
 * One node with its subtree, as QDomNode::save(stream, indent) writes it; with
 * @p indent 1 that is the output of `stream << node`. A null node gives an
 * empty array, a document node the same as toUtf8().
 */
QByteArray nodeToUtf8(const QDomNode &node, int indent, int maxIndentDepth = -1);
}

Q_DECLARE_OPERATORS_FOR_FLAGS(VelDomWriter::Options)

#endif
