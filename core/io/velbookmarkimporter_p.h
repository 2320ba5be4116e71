#ifndef VELBOOKMARKIMPORTER_P_H
#define VELBOOKMARKIMPORTER_P_H

#include "velbookmarkimporter.h"

// Each importer's private part derives from this one, held by the base's one pointer.
class VelBookmarkImporterPrivate
{
public:
    virtual ~VelBookmarkImporterPrivate() = default;

    /// Forgets the last import's folder and error.
    void clear()
    {
        imported = VelBookmarkGroup();
        errorString.clear();
    }

    bool skipDuplicates = false;
    qint64 maximumSize = 0; ///< 0: the library's limit
    VelBookmarkGroup imported;
    QString errorString;

    qint64 effectiveMaximumSize() const
    {
        return maximumSize > 0 ? maximumSize : VelBookmarkImporter::defaultMaximumSize();
    }
};

#endif
