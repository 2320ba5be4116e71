#include "veleditorfilecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace
{
// As deep as the manager reads (its input guard's limit).
constexpr int maxDepth = 512;
}

QString VelEditorFileCheck::damage(const QString &path)
{
    const QFileInfo info(path);
    // Only regular files are read: a FIFO would block.
    if (!info.isFile() || info.size() == 0)
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString shown = QDir::toNativeSeparators(path);

    // A streaming pass: linear, and it neither builds a tree nor expands entities without limit.
    QXmlStreamReader xml(&file);
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth)
                return tr("The bookmark file %1 is damaged: its items nest deeper than %2 levels.").arg(shown).arg(maxDepth);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            // The manager refuses entity declarations.
            if (!xml.entityDeclarations().isEmpty())
                return tr("The bookmark file %1 is damaged: it declares entities.").arg(shown);
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        return tr("The bookmark file %1 is damaged: %2 at line %3, column %4.")
            .arg(shown, xml.errorString(), QString::number(xml.lineNumber()), QString::number(xml.columnNumber()));
    }
    return QString();
}
