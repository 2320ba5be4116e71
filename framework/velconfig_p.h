/*
 * Holds the arguments and parsed entries behind a VelConfig; parse() rebuilds sources and groups
 * from the other fields.
 */
#ifndef VELCONFIG_P_H
#define VELCONFIG_P_H

#include "velconfig.h"

#include <QHash>

class VelConfigPrivate
{
public:
    void parse();
    void parseFile(const QString &path);

    QString fileName;
    VelConfig::OpenFlags flags;
    QStandardPaths::StandardLocation location = QStandardPaths::GenericConfigLocation;
    QStringList sources;
    QHash<QString, QHash<QString, QString>> groups;
};

#endif
