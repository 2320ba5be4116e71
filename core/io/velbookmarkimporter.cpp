/*
 * Keeps the options and results that importers share in a private object, which the derived
 * importer hands in and the methods here read or set.
 */
#include "velbookmarkimporter.h"

#include "velbookmarkimporter_p.h"
#include "file/velfilereader_p.h"

// Takes ownership: dd must come from new, as d_ptr deletes it.
VelBookmarkImporter::VelBookmarkImporter(VelBookmarkImporterPrivate &dd)
    : d_ptr(&dd)
{
}

VelBookmarkImporter::~VelBookmarkImporter() = default;

void VelBookmarkImporter::setSkipDuplicates(bool skip)
{
    Q_D(VelBookmarkImporter);
    d->skipDuplicates = skip;
}

bool VelBookmarkImporter::skipDuplicates() const
{
    Q_D(const VelBookmarkImporter);
    return d->skipDuplicates;
}

void VelBookmarkImporter::setMaximumSize(qint64 bytes)
{
    Q_D(VelBookmarkImporter);
    // Negative values become 0; maximumSize() returns what effectiveMaximumSize() gives, not
    // necessarily this number.
    d->maximumSize = qMax<qint64>(bytes, 0);
}

qint64 VelBookmarkImporter::maximumSize() const
{
    Q_D(const VelBookmarkImporter);
    return d->effectiveMaximumSize();
}

qint64 VelBookmarkImporter::defaultMaximumSize()
{
    return VelFileReader::maxFileSize();
}

VelBookmarkGroup VelBookmarkImporter::importedGroup() const
{
    Q_D(const VelBookmarkImporter);
    return d->imported;
}

QString VelBookmarkImporter::errorString() const
{
    Q_D(const VelBookmarkImporter);
    return d->errorString;
}
