// The load path: bytes written to a bookmark file, a manager constructed on
// it, every item found again by its address, visits recorded, then a save to
// another path whose reload must give an equal tree.
#include "velbookmarkgrouptraverser.h"
#include "velbookmarkmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

// Structural equality of two documents, without recursion.
bool sameTree(const QDomNode &a, const QDomNode &b)
{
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
        if (ax.count() != ay.count())
            return false;
        for (int i = 0; i < ax.count(); ++i) {
            const QDomNode attribute = ax.item(i);
            if (ay.namedItem(storable(attribute.nodeName())).nodeValue() != storable(attribute.nodeValue()))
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
