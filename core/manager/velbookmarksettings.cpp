/*
 * Fills one lazily created settings object from the configuration file; self() and readSettings()
 * may each be called first, because each falls back on the other while the instance pointer is
 * null.
 */
#include "velbookmarksettings.h"

#include "velconfig.h"
#include "velconfiggroup.h"

#include <QStandardPaths>

VelBookmarkSettings *VelBookmarkSettings::s_self = nullptr;

VelBookmarkSettings *VelBookmarkSettings::self()
{
    if (!s_self) {
        s_self = new VelBookmarkSettings;
        // The pointer is already set here, so readSettings() goes on to the file instead of
        // calling back into self().
        readSettings();
    }
    return s_self;
}

void VelBookmarkSettings::readSettings()
{
    if (!s_self) {
        self();
        return;
    }
    // Cascading, so that defaults set system-wide apply unless the user's file says otherwise.
    const VelConfig config(QStringLiteral("velbookmarkrc"), VelConfig::OpenFlags(2), QStandardPaths::GenericConfigLocation);
    const VelConfigGroup group(&config, QStringLiteral("Bookmarks"));
    s_self->advancedAddBookmarkDialog = group.readEntry(QStringLiteral("AdvancedAddBookmarkDialog"), false);
    s_self->contextMenuActions = group.readEntry(QStringLiteral("ContextMenuActions"), true);
}
