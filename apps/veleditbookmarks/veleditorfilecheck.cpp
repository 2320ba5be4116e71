#include "veleditorfilecheck.h"

#include "file/velfilereader_p.h"
#include "xml/velxmlguard_p.h"

#include <QDir>
#include <QXmlStreamReader>

QString VelEditorFileCheck::damage(const QString &path)
{
    // Read as the manager reads: never a pipe or device, nothing oversized
    // (other checks answer for those).
    const VelFileReader::Result file = VelFileReader::read(path);
    if (file.status != VelFileReader::Status::Read || file.data.isEmpty())
        return QString();
    const QString shown = QDir::toNativeSeparators(path);

    // The manager's own input guard first: it bounds what the parser below
    // may expand.
    switch (VelXmlGuard::check(file.data)) {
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

    // A streaming pass: linear, and it builds no tree.
    QXmlStreamReader xml(file.data);
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) {
        return tr("The bookmark file %1 is damaged: %2 at line %3, column %4.")
            .arg(shown, xml.errorString(), QString::number(xml.lineNumber()), QString::number(xml.columnNumber()));
    }
    return QString();
}
