/*
 * Turns INI-style text into a table of groups, keys and values held in the private object, which
 * the accessors then read. The constructor stores its three arguments and calls parse(), which
 * chooses the candidate paths and passes them to parseFile(). The files merge into the same table,
 * so a later one replaces single keys and leaves the rest. reparseConfiguration() runs parse()
 * again on the stored arguments.
 */
#include "velconfig.h"
#include "velconfig_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void VelConfigPrivate::parseFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return;
    }
    // Recorded only once the file has opened, so a missing candidate does not show up in
    // sourceFiles().
    sources.append(path);

    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines with no "=" (-1) and lines with nothing before it (0). Only the first "="
        // splits, so "a=b=c" stores "b=c" under "a".
        if (eq <= 0) {
            continue;
        }
        const QString key = line.left(eq).trimmed();
        if (!key.isEmpty()) {
            // Groups come into being here alone, so a header without entries leaves no group
            // behind.
            groups[group].insert(key, line.mid(eq + 1).trimmed());
        }
    }
}

void VelConfigPrivate::parse()
{
    groups.clear();
    sources.clear();

    if (QDir::isAbsolutePath(fileName)) {
        parseFile(fileName);
        return;
    }
    if (fileName.isEmpty()) {
        return;
    }

    QStringList folders;
    if (flags & VelConfig::CascadeLocations) {
        folders = QStandardPaths::standardLocations(location);
    } else {
        folders.append(QStandardPaths::writableLocation(location));
    }
    // standardLocations() lists the user's folder first; read it last so
    // that its entries replace the system-wide ones.
    QStringList seen;
    for (auto it = folders.crbegin(); it != folders.crend(); ++it) {
        // An empty folder name would make QDir stand for the working directory.
        if (it->isEmpty()) {
            continue;
        }
        const QString path = QDir(*it).filePath(fileName);
        if (seen.contains(path)) {
            continue;
        }
        seen.append(path);
        parseFile(path);
    }
}

VelConfig::VelConfig(const QString &fileName, OpenFlags flags, QStandardPaths::StandardLocation location)
    : d_ptr(std::make_unique<VelConfigPrivate>())
{
    Q_D(VelConfig);
    d->fileName = fileName;
    d->flags = flags;
    d->location = location;
    d->parse();
}

VelConfig::~VelConfig() = default;

QString VelConfig::name() const
{
    Q_D(const VelConfig);
    return d->fileName;
}

VelConfig::OpenFlags VelConfig::openFlags() const
{
    Q_D(const VelConfig);
    return d->flags;
}

QStandardPaths::StandardLocation VelConfig::locationType() const
{
    Q_D(const VelConfig);
    return d->location;
}

QStringList VelConfig::sourceFiles() const
{
    Q_D(const VelConfig);
    return d->sources;
}

QStringList VelConfig::groupList() const
{
    Q_D(const VelConfig);
    QStringList names = d->groups.keys();
    names.sort();
    return names;
}

bool VelConfig::hasGroup(const QString &group) const
{
    Q_D(const VelConfig);
    return d->groups.contains(group);
}

void VelConfig::reparseConfiguration()
{
    Q_D(VelConfig);
    d->parse();
}
