// The load path: bytes written to a bookmark file, a manager constructed on
// it, every item found again by its address, visits recorded, then a save to
// another path whose reload must give an equal tree (but for the namespace
// declarations a save adds).
#include "velbookmark.h"
#include "velbookmarkgrouptraverser.h"
#include "velbookmarkmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace
{
QTemporaryDir *workDir = nullptr;

void fail(int line)
{
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
}
#define check(condition) ((condition) ? void() : fail(__LINE__))

class Collector : public VelBookmarkGroupTraverser
{
public:
    QList<VelBookmark> items;
    void visit(const VelBookmark &bookmark) override { items.append(bookmark); }
    void visitEnter(const VelBookmarkGroup &group) override { items.append(group); }
};

// What a save can store: a lone surrogate has no UTF-8 form and is written
// as '?'; characters XML cannot hold become U+FFFD.
QString storable(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const char16_t c = result.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < result.size() && result.at(i + 1).isLowSurrogate())
            ++i;
        else if (QChar::isSurrogate(c))
            result[i] = QLatin1Char('?');
        else if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xfffe || c == 0xffff)
            result[i] = QChar(QChar::ReplacementCharacter);
    }
    return result;
}

// The library's prefixes with their namespaces. A save declares on the root
// each of them that the document uses where no declaration is in scope; no
// other change to the tree is allowed.
struct LibraryNamespace {
    QLatin1String prefix;
    const char *uri;
};
const LibraryNamespace libraryNamespaces[] = {
    {QLatin1String("bookmark"), bookmarkNamespaceUri},
    {QLatin1String("mime"), mimeNamespaceUri},
    {QLatin1String("tivpriv"), privateNamespaceUri},
};
constexpr int libraryNamespaceCount = int(std::size(libraryNamespaces));

// Bit i set: the name is prefixed with libraryNamespaces[i], or declares it.
int libraryPrefixBits(const QString &name, bool declaration)
{
    const QString head = declaration ? QStringLiteral("xmlns:") : QString();
    for (int i = 0; i < libraryNamespaceCount; ++i) {
        const QString prefix = head + libraryNamespaces[i].prefix;
        if (declaration ? name == prefix : name.startsWith(prefix + QLatin1Char(':')))
            return 1 << i;
    }
    return 0;
}

// The library's prefixes that @p document uses outside any declaration of them.
int undeclaredLibraryPrefixes(const QDomDocument &document)
{
    int undeclared = 0;
    // Each element with the prefixes declared on it or above it.
    QList<std::pair<QDomElement, int>> pending{{document.documentElement(), 0}};
    while (!pending.isEmpty()) {
        const auto [element, outer] = pending.takeLast();
        if (element.isNull())
            continue;
        int declared = outer;
        int used = libraryPrefixBits(element.tagName(), false);
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QString name = attributes.item(i).nodeName();
            declared |= libraryPrefixBits(name, true);
            used |= libraryPrefixBits(name, false);
        }
        undeclared |= used & ~declared;
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            pending.append({child, declared});
    }
    return undeclared;
}

// Whether @p attribute of the saved root is a declaration the save may add,
// given the prefixes in @p addable.
bool addedBySave(const QDomNode &attribute, int addable)
{
    const int bit = libraryPrefixBits(attribute.nodeName(), true);
    if ((bit & addable) == 0)
        return false;
    for (int i = 0; i < libraryNamespaceCount; ++i) {
        if (bit == 1 << i)
            return attribute.nodeValue() == QLatin1String(libraryNamespaces[i].uri);
    }
    return false;
}

// Structural equality of a document and its saved copy, without recursion.
bool sameTree(const QDomDocument &a, const QDomDocument &b)
{
    const QDomElement rootA = a.documentElement();
    const int addable = undeclaredLibraryPrefixes(a);
    QList<std::pair<QDomNode, QDomNode>> pending{{a, b}};
    while (!pending.isEmpty()) {
        const auto [x, y] = pending.takeLast();
        if (x.nodeType() != y.nodeType() || storable(x.nodeName()) != y.nodeName())
            return false;
        if (storable(x.nodeValue()) != y.nodeValue()) {
            // Qt ends a processing instruction with a line break, which text
            // right after it then starts with when read back.
            const bool afterInstruction = x.isText() && x.previousSibling().isProcessingInstruction();
            if (!afterInstruction || y.nodeValue() != QLatin1Char('\n') + storable(x.nodeValue()))
                return false;
        }
        const QDomNamedNodeMap ax = x.attributes();
        const QDomNamedNodeMap ay = y.attributes();
        int added = 0;
        if (x == rootA) {
            for (int i = 0; i < ay.count(); ++i) {
                const QDomNode attribute = ay.item(i);
                if (!ax.contains(attribute.nodeName()) && addedBySave(attribute, addable))
                    ++added;
            }
        }
        if (ax.count() + added != ay.count())
            return false;
        for (int i = 0; i < ax.count(); ++i) {
            const QDomNode attribute = ax.item(i);
            const QDomNode saved = ay.namedItem(storable(attribute.nodeName()));
            if (saved.isNull() || saved.nodeValue() != storable(attribute.nodeValue()))
                return false;
        }
        QDomNode cx = x.firstChild();
        QDomNode cy = y.firstChild();
        for (; !cx.isNull() && !cy.isNull(); cx = cx.nextSibling(), cy = cy.nextSibling())
            pending.append({cx, cy});
        if (!cx.isNull() || !cy.isNull())
            return false;
    }
    return true;
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    workDir = new QTemporaryDir;
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDir dir(workDir->path());
    const QStringList leftovers = dir.entryList(QDir::Files);
    for (const QString &name : leftovers)
        dir.remove(name);

    const QString path = dir.filePath(QStringLiteral("bookmarks.xml"));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }

    VelBookmarkManager manager(path);
    // A file that does not parse is kept aside and what Qt read of it up to
    // the error is used; that part may hold names no writer can store, so
    // only a well-formed file promises an equal tree after a save.
    const bool wellFormed = !QFile::exists(path + QLatin1String(".corrupt"));
    const VelBookmarkGroup root = manager.root();
    check(!root.isNull());

    Collector collector;
    collector.traverse(root);
    const bool addressable = root.internalElement().tagName() == QLatin1String("xbel");
    QStringList urls;
    for (const VelBookmark &item : std::as_const(collector.items)) {
        (void)item.fullText();
        (void)item.icon();
        (void)item.description();
        if (addressable)
            check(manager.findByAddress(item.address()) == item);
        if (!item.isGroup() && !item.isSeparator() && urls.size() < 3)
            urls.append(item.internalElement().attribute(QStringLiteral("href")));
    }
    for (const QString &url : std::as_const(urls))
        check(manager.updateAccessMetadata(url));
    (void)manager.toolbar();

    const QString copy = dir.filePath(QStringLiteral("copy.xml"));
    check(manager.saveAs(copy));
    VelBookmarkManager reloaded(copy);
    if (wellFormed)
        check(sameTree(manager.internalDocument(), reloaded.internalDocument()));
    return 0;
}
