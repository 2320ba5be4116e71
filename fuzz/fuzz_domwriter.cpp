// The serialiser against Qt's own toString(1): equal text once attributes are
// in the same order, and a document that reads back to the same text.
#include "xml/veldomwriter_p.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QTextStream>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
void fail(int line)
{
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
}
#define check(condition) ((condition) ? void() : fail(__LINE__))

// Qt writes attributes in hash order, which changes from process to process;
// leave each element one attribute so that both writers agree on the order.
void keepOneAttribute(QDomDocument &doc)
{
    QList<QDomNode> pending{doc.documentElement()};
    while (!pending.isEmpty()) {
        QDomNode node = pending.takeLast();
        if (node.isElement()) {
            QDomElement element = node.toElement();
            const QDomNamedNodeMap attributes = element.attributes();
            QStringList names;
            for (int i = 0; i < attributes.count(); ++i)
                names.append(attributes.item(i).nodeName());
            std::sort(names.begin(), names.end());
            for (qsizetype i = 1; i < names.size(); ++i)
                element.removeAttribute(names.at(i));
        }
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            pending.append(child);
    }
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QDomDocument doc;
    if (!doc.setContent(bytes))
        return 0;
    // Qt's own serialiser recurses: keep to what it can print.
    int depth = 0;
    for (char c : bytes)
        depth += c == '<';
    if (depth > 2000)
        return 0;

    keepOneAttribute(doc);
    check(VelDomWriter::toUtf8(doc, 1) == doc.toString(1).toUtf8());
    const QDomElement root = doc.documentElement();
    if (!root.isNull()) {
        QString text;
        QTextStream stream(&text);
        root.save(stream, 1);
        stream.flush();
        check(VelDomWriter::nodeToUtf8(root, 1) == text.toUtf8());
    }
    return 0;
}
