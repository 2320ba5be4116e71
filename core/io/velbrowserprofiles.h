#ifndef VELBROWSERPROFILES_H
#define VELBROWSERPROFILES_H

#include "velbookmarks_export.h"
#include "velbrowserbookmarkimporter.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <memory>

class VelBrowserProfilesPrivate;

/**
 * @brief Finds the bookmark stores of the browsers installed for a user.
 *
 * Looks below a home folder (the user's by default; tests give their own)
 * in the usual configuration folders of this platform: Firefox's
 * "profiles.ini" with its profiles, the default profile first, and the
 * Chromium family's folders (Google Chrome, Chromium, Brave, Vivaldi,
 * Microsoft Edge, Opera) with their "Default" and "Profile N" profiles,
 * named as "Local State" names them. Only profiles whose store exists are
 * listed. Nothing is written.
 *
 * \code
 * VelBrowserProfiles browsers;
 * for (const VelBrowserProfiles::Profile &profile : browsers.profiles())
 *     qDebug() << profile.id << profile.displayName << profile.storeFile;
 * \endcode
 */
class VELBOOKMARKS_EXPORT VelBrowserProfiles
{
    Q_DECLARE_TR_FUNCTIONS(VelBrowserProfiles)

public:
    /// One browser profile with a bookmark store.
    struct Profile {
        /// Stable and typeable: the browser's key and the profile's folder, "firefox:abc.default", "chrome:Default".
        QString id;
        /// The browser's name, "Firefox", "Google Chrome".
        QString browser;
        /// The profile's own name, as the browser shows it.
        QString name;
        /// The browser and the profile, for lists and for the folder an import creates.
        QString displayName;
        /// The "places.sqlite" or "Bookmarks" file.
        QString storeFile;
        VelBrowserBookmarkImporter::Format format = VelBrowserBookmarkImporter::UnknownFormat;
        /// The profile the browser starts with.
        bool isDefault = false;
    };

    /// Looks below @p homePath; an empty path is the user's home folder.
    explicit VelBrowserProfiles(const QString &homePath = QString());
    ~VelBrowserProfiles();

    /// The home folder looked in.
    QString homePath() const;

    /// The profiles found now, per browser with the default profile first.
    QList<Profile> profiles() const;

    /// The profile of profiles() with @p id; a profile with an empty id when there is none.
    Profile profile(const QString &id) const;

private:
    Q_DISABLE_COPY(VelBrowserProfiles)
    std::unique_ptr<VelBrowserProfilesPrivate> d;
};

#endif
