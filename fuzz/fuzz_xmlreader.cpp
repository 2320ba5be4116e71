// The fast reader against Qt's parser: for every input it either declines or
// builds the very tree setContent() builds from the same bytes.
#include "domcompare.h"
#include "xml/velxmlreader_p.h"

#include <QCoreApplication>
#include <QDomDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
void fail(const QString &why)
{
    std::fprintf(stderr, "check failed: %s\n", qPrintable(why));
    std::abort();
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Static, so that the application object outlives this call and is there for each run.
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The doctype name is a marker: a read that declines must leave it in place and add no child
    // nodes.
    QDomDocument fast(QStringLiteral("untouched"));
    if (!VelXmlReader::read(bytes, &fast)) {
        if (fast.hasChildNodes() || fast.doctype().name() != QLatin1String("untouched"))
            fail(QStringLiteral("declined, yet changed the document"));
        // Declining is a valid outcome for any input, so there is nothing to compare.
        return 0;
    }
    QDomDocument reference(QStringLiteral("xbel"));
    // Reached only after the fast reader accepted the bytes, so a refusal here means it took input
    // that Qt's parser rejects.
    if (!reference.setContent(bytes))
        fail(QStringLiteral("accepted what setContent refuses"));
    const QString diff = DomCompare::compare(fast, reference);
    if (!diff.isEmpty())
        fail(diff);
    return 0;
}
