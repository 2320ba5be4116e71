#ifndef VELCONFIG_H
#define VELCONFIG_H

#include "velframework_export.h"

#include <QFlags>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <memory>

class VelConfigPrivate;

/**
 * A read-only configuration file in INI form.
 *
 * The file holds "[Group]" lines that start a group, "key=value" lines and
 * "#" comment lines; blank lines and lines without "=" are skipped. Group
 * names, keys and values are trimmed; entries before the first group line
 * belong to the group with the empty name. A key given twice keeps its last
 * value. Files are read as UTF-8, once, in the constructor.
 *
 * Entries are read through VelConfigGroup:
 * \code
 * VelConfig config(QStringLiteral("myapprc"), VelConfig::CascadeLocations,
 *                  QStandardPaths::GenericConfigLocation);
 * const bool on = VelConfigGroup(&config, QStringLiteral("General"))
 *                     .readEntry(QStringLiteral("Enabled"), false);
 * \endcode
 *
 * Reentrant: use one instance from one thread at a time.
 *
 * @see VelConfigGroup
 */
class VELFRAMEWORK_EXPORT VelConfig
{
public:
    /// Which files are read; value 0x1 is reserved.
    enum OpenFlag {
        /// Only the user's file: the writable folder of the location.
        UserFileOnly = 0x0,
        /**
         * The file in every folder of QStandardPaths::standardLocations(),
         * the user's own winning over the system-wide ones, so that an
         * administrator can set defaults that users may override.
         */
        CascadeLocations = 0x2,
    };
    Q_DECLARE_FLAGS(OpenFlags, OpenFlag)

    /**
     * Reads @p fileName from the folders of @p location that @p flags select.
     * An absolute @p fileName is read alone, whatever the flags. Missing or
     * unreadable files count as empty.
     */
    explicit VelConfig(const QString &fileName,
                       OpenFlags flags = CascadeLocations,
                       QStandardPaths::StandardLocation location = QStandardPaths::GenericConfigLocation);
    ~VelConfig();

    VelConfig(const VelConfig &) = delete;
    VelConfig &operator=(const VelConfig &) = delete;

    /// The file name given to the constructor.
    QString name() const;
    /// The flags given to the constructor.
    OpenFlags openFlags() const;
    /// The standard location given to the constructor.
    QStandardPaths::StandardLocation locationType() const;

    /// The files that were read, lowest priority first.
    QStringList sourceFiles() const;

    /// Names of the groups that hold at least one entry, sorted.
    QStringList groupList() const;
    /// Whether @p group holds at least one entry.
    bool hasGroup(const QString &group) const;

    /// Reads the files again, dropping what was read before.
    void reparseConfiguration();

private:
    friend class VelConfigGroup;
    Q_DECLARE_PRIVATE(VelConfig)
    std::unique_ptr<VelConfigPrivate> d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VelConfig::OpenFlags)

#endif
