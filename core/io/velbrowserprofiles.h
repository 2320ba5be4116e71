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
 * named as "Local State" names them, each also where its snap and flatpak
 * packages keep it (the display name says which). Only profiles whose store
 * exists are listed (not a pipe, a device or a link that leads nowhere).
 * Nothing is written.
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
        /**
         * Unique, stable and typeable: the browser's key and the profile's
         * folder ("chrome:Default"), for Firefox the profile's path as
         * "profiles.ini" writes it ("firefox:abc.default",
         * "firefox:Profiles/abc.default", "firefox:/absolute/path").
         */
        QString id;
        /// The browser's name, "Firefox", "Google Chrome".
        QString browser;
        /// The profile's own name, as the browser shows it.
        QString name;
        /// The browser, how it is installed when that is a snap or a flatpak, and the profile: "Firefox snap (default)".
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
    Q_DECLARE_PRIVATE(VelBrowserProfiles)
    Q_DISABLE_COPY(VelBrowserProfiles)
    std::unique_ptr<VelBrowserProfilesPrivate> d_ptr;
};

#endif
