#ifndef VELCONFIGGROUP_H
#define VELCONFIGGROUP_H

#include "velframework_export.h"

#include <QHash>
#include <QString>
#include <QStringList>

class VelConfig;

/**
 * The entries of one group of a VelConfig.
 *
 * The group takes a copy of the group's entries when it is constructed, so
 * it stays valid after the VelConfig is gone and does not see a later
 * VelConfig::reparseConfiguration().
 *
 * A plain value that owns its copy of the entries; reentrant.
 */
class VELFRAMEWORK_EXPORT VelConfigGroup
{
public:
    /// The group @p group of @p config; a null @p config gives an empty group.
    VelConfigGroup(const VelConfig *config, const QString &group);
    /// The group @p group of @p config.
    VelConfigGroup(const VelConfig &config, const QString &group);

    /// The group's name.
    QString name() const;
    /// Whether the group holds any entry.
    bool exists() const;
    /// Whether the group holds @p key.
    bool hasKey(const QString &key) const;
    /// The group's keys, sorted.
    QStringList keyList() const;

    /// The stored text of @p key, or @p defaultValue when it is absent.
    QString readEntry(const QString &key, const QString &defaultValue) const;
    /// Same; keeps a string literal default from choosing the bool overload.
    QString readEntry(const QString &key, const char *defaultValue) const;
    /**
     * The stored boolean of @p key: "true", "on", "yes", "1" and "false",
     * "off", "no", "0", in any letter case and with surrounding blanks;
     * @p defaultValue when the key is absent or holds anything else.
     */
    bool readEntry(const QString &key, bool defaultValue) const;
    /// The stored decimal integer of @p key, or @p defaultValue when absent or not a number.
    int readEntry(const QString &key, int defaultValue) const;

private:
    QString m_name;
    QHash<QString, QString> m_entries;
};

#endif
