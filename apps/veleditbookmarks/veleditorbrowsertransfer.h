#ifndef VELEDITORBROWSERTRANSFER_H
#define VELEDITORBROWSERTRANSFER_H

#include "veleditorcommandline.h"
#include "veleditorhtmltransfer.h"

#include "velbrowserbookmarkimporter.h"
#include "velbrowserprofiles.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

/**
 * The editor's import from the browsers' own stores: the runs of
 * "--list-browsers" and "--import-browser" (no window, no display), and what
 * the window's import from a browser shares with them.
 *
 * "--import-browser" takes an ID of "--list-browsers" or the path of a store
 * file (a Chromium-family "Bookmarks" file or a "places.sqlite"). Exit
 * statuses as VelEditorHtmlTransfer's: Success, or Failure with the bookmark
 * file unchanged.
 */
class VelEditorBrowserTransfer
{
    Q_DECLARE_TR_FUNCTIONS(VelEditorBrowserTransfer)

public:
    using Outcome = VelEditorHtmlTransfer::Outcome;

    /// A store to import: the importer for it and the title of the folder it makes.
    struct Source {
        QString storeFile;
        QString title;
        std::unique_ptr<VelBrowserBookmarkImporter> importer;
        /// Why there is none, when importer is null.
        QString error;
    };

    /// Runs the transfer of @p options on options.file; needs an application object.
    static Outcome run(const VelEditorCommandLine::Options &options);

    /// The store that @p idOrFile names among @p profiles, or the store file it is.
    static Source source(const QString &idOrFile, const QList<VelBrowserProfiles::Profile> &profiles);

    /// What an import of @p title into @p folder did: a sentence, then one count per line.
    static QStringList importSummary(const QString &title, const VelBookmarkGroup &folder,
                                     const VelBrowserBookmarkImporter::Report &report);

    /// What an import that found nothing to make said: a sentence, then the counts of what it left out.
    static QStringList nothingImported(const QString &title, const VelBrowserBookmarkImporter::Report &report);
    /// As above for any importer's counts (the HTML import's).
    static QStringList nothingImported(const QString &title, const VelBookmarkImporter::Report &report);

    /// The counts of a profile's store, for lists: "Bookmarks: 12, folders: 3", or why it cannot be read.
    static QString counts(const VelBrowserProfiles::Profile &profile, bool *readable = nullptr);

private:
    static Outcome listBrowsers();
    static Outcome importBrowser(const VelEditorCommandLine::Options &options);
};

#endif
