#include "veleditorfilecheck.h"

#include "file/velfilereader_p.h"
#include "xml/velxmlloader_p.h"

#include <QDir>
#include <QDomDocument>

QString VelEditorFileCheck::damage(const QString &path)
{
    // Read as the manager reads: never a pipe or device, nothing oversized
    // (other checks answer for those).
    const VelFileReader::Result file = VelFileReader::read(path);
    if (file.status != VelFileReader::Status::Read || file.data.isEmpty())
        return QString();
    const QString shown = QDir::toNativeSeparators(path);

    // Read as the manager reads it, so that what it loads is never called
    // damaged here, nor the other way round.
    QDomDocument document;
    const VelXmlLoader::Result read = VelXmlLoader::load(file.data, &document);
    switch (read.guard) {
    case VelXmlGuard::Result::Accepted:
        break;
    case VelXmlGuard::Result::TooDeep:
        return tr("The bookmark file %1 is damaged: its items nest deeper than %2 levels.")
            .arg(shown)
            .arg(VelXmlGuard::DefaultMaxDepth);
    case VelXmlGuard::Result::EntityDeclaration:
    case VelXmlGuard::Result::EntityExpansion:
        return tr("The bookmark file %1 is damaged: it declares entities.").arg(shown);
    }
    if (!read.ok) {
        return tr("The bookmark file %1 is damaged: %2 at line %3, column %4.")
            .arg(shown, read.message, QString::number(read.line), QString::number(read.column));
    }
    return QString();
}
