/*
 * Gives typed access to one group through a private copy of its key table, taken in the
 * constructor. The readEntry() overloads look the key up in that copy and return the caller's
 * default when it is missing; the bool and int ones also do so when the text cannot be converted.
 */
#include "velconfiggroup.h"
#include "velconfig.h"
#include "velconfig_p.h"

VelConfigGroup::VelConfigGroup(const VelConfig *config, const QString &group)
    : m_name(group)
{
    if (config) {
        // value() yields an empty hash for an unknown group and does not add the group to the
        // config.
        m_entries = config->d_func()->groups.value(group);
    }
}

VelConfigGroup::VelConfigGroup(const VelConfig &config, const QString &group)
    : VelConfigGroup(&config, group)
{
}

QString VelConfigGroup::name() const
{
    return m_name;
}

bool VelConfigGroup::exists() const
{
    return !m_entries.isEmpty();
}

bool VelConfigGroup::hasKey(const QString &key) const
{
    return m_entries.contains(key);
}

QStringList VelConfigGroup::keyList() const
{
    QStringList keys = m_entries.keys();
    keys.sort();
    return keys;
}

QString VelConfigGroup::readEntry(const QString &key, const QString &defaultValue) const
{
    const auto it = m_entries.constFind(key);
    return it == m_entries.constEnd() ? defaultValue : *it;
}

QString VelConfigGroup::readEntry(const QString &key, const char *defaultValue) const
{
    return readEntry(key, QString::fromUtf8(defaultValue));
}

bool VelConfigGroup::readEntry(const QString &key, bool defaultValue) const
{
    const auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd()) {
        return defaultValue;
    }
    const QString value = it->trimmed().toLower();
    if (value == QLatin1String("true") || value == QLatin1String("on") || value == QLatin1String("yes")
        || value == QLatin1String("1")) {
        return true;
    }
    if (value == QLatin1String("false") || value == QLatin1String("off") || value == QLatin1String("no")
        || value == QLatin1String("0")) {
        return false;
    }
    // Text such as "maybe" ends up here and gives the default instead of counting as false.
    return defaultValue;
}

int VelConfigGroup::readEntry(const QString &key, int defaultValue) const
{
    const auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd()) {
        return defaultValue;
    }
    bool ok = false;
    const int value = it->trimmed().toInt(&ok);
    // toInt() also fails on trailing text and on overflow, so "12px" and "3000000000" both give
    // the default.
    return ok ? value : defaultValue;
}
