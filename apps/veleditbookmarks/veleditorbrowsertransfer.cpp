/*
 * Carries out the command line's two browser tasks, listing profiles and importing from one, and
 * returns output, errors and exit status in an Outcome instead of printing them. An import passes
 * through checks of the target file, the lookup of the source, the import into the manager's tree
 * and the save, and stops at the first failure. The texts for counts and summaries are built in
 * separate methods, so they can be used without running a transfer.
 */
#include "veleditorbrowsertransfer.h"
#include "veleditorfilecheck.h"

#include "velbookmarkmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
const char programName[] = "veleditbookmarks";

// Gives an error the usual command line form, "veleditbookmarks: text", with a line end.
QString failure(const QString &text)
{
    return QLatin1String(programName) + QLatin1String(": ") + text + QLatin1Char('\n');
}
}

VelEditorBrowserTransfer::Outcome VelEditorBrowserTransfer::run(const VelEditorCommandLine::Options &options)
{
    if (options.transfer == VelEditorCommandLine::ListBrowsers)
        return listBrowsers();
    if (options.transfer == VelEditorCommandLine::ImportBrowser)
        return importBrowser(options);
    // For any other kind of transfer, the result is an Outcome with its default values.
    return Outcome();
}

// Profile ids are compared first, so an id wins over a file of the same name. On failure the
// importer is null and error holds the reason; callers test the importer.
VelEditorBrowserTransfer::Source VelEditorBrowserTransfer::source(const QString &idOrFile,
                                                                  const QList<VelBrowserProfiles::Profile> &profiles)
{
    Source source;
    for (const VelBrowserProfiles::Profile &profile : profiles) {
        if (profile.id == idOrFile) {
            source.storeFile = profile.storeFile;
            source.title = profile.displayName;
            source.importer = VelBrowserBookmarkImporter::create(profile.format);
            return source;
        }
    }
    if (!QFileInfo::exists(idOrFile)) {
        source.error = tr("There is no browser profile or store file %1; --list-browsers lists the profiles.")
                           .arg(QDir::toNativeSeparators(idOrFile));
        return source;
    }
    // The title stays empty for a plain file; importBrowser() then uses the path in its messages.
    source.storeFile = idOrFile;
    // Without a profile to name the format, the importer is chosen from the file itself.
    source.importer = VelBrowserBookmarkImporter::forFile(idOrFile);
    if (!source.importer) {
        source.error = tr("%1 is neither a Chromium-family \"Bookmarks\" file nor a Firefox \"places.sqlite\".")
                           .arg(QDir::toNativeSeparators(idOrFile));
    }
    return source;
}

// The first five lines are there even when a count is 0; the later ones appear only when something
// was left out or moved. Title and folder name share one arg() call, so a "%2" in the title is not
// replaced.
QStringList VelEditorBrowserTransfer::importSummary(const QString &title, const VelBookmarkGroup &folder,
                                                    const VelBrowserBookmarkImporter::Report &report)
{
    QStringList summary{tr("Imported the bookmarks of %1 into the folder \"%2\".").arg(title, folder.fullText()),
                        VelEditorHtmlTransfer::tr("Folders: %1").arg(report.folders),
                        VelEditorHtmlTransfer::tr("Bookmarks: %1").arg(report.bookmarks),
                        VelEditorHtmlTransfer::tr("Separators: %1").arg(report.separators),
                        VelEditorHtmlTransfer::tr("Duplicates skipped: %1").arg(report.skippedDuplicates)};
    if (report.skippedQueries > 0)
        summary.append(tr("The browser's own views, left out: %1").arg(report.skippedQueries));
    if (report.skippedExcluded > 0)
        summary.append(tr("The browser's own folders, left out: %1").arg(report.skippedExcluded));
    if (report.foldersBeyondDepth > 0)
        summary.append(VelEditorHtmlTransfer::tr("Folders nested too deeply, their items moved up: %1").arg(report.foldersBeyondDepth));
    return summary;
}

QStringList VelEditorBrowserTransfer::nothingImported(const QString &title, const VelBookmarkImporter::Report &report)
{
    QStringList summary{tr("There was nothing to import from %1; nothing was added.").arg(title)};
    if (report.skippedDuplicates > 0)
        summary.append(VelEditorHtmlTransfer::tr("Duplicates skipped: %1").arg(report.skippedDuplicates));
    return summary;
}

QStringList VelEditorBrowserTransfer::nothingImported(const QString &title, const VelBrowserBookmarkImporter::Report &report)
{
    // The cast selects the overload for the base report, which writes the common lines. Without
    // it, this method would call itself endlessly.
    QStringList summary = nothingImported(title, static_cast<const VelBookmarkImporter::Report &>(report));
    if (report.skippedQueries > 0)
        summary.append(tr("The browser's own views, left out: %1").arg(report.skippedQueries));
    if (report.skippedExcluded > 0)
        summary.append(tr("The browser's own folders, left out: %1").arg(report.skippedExcluded));
    return summary;
}

// Returns the counts or, when the store cannot be read, the reason; readable tells the two apart
// and may be null. The store is only inspected here, with no target group involved.
QString VelEditorBrowserTransfer::counts(const VelBrowserProfiles::Profile &profile, bool *readable)
{
    const std::unique_ptr<VelBrowserBookmarkImporter> importer = VelBrowserBookmarkImporter::create(profile.format);
    // create() may return null for a format; that counts as unreadable and gets a general message,
    // since there is no importer to ask for an error text.
    const bool ok = importer && importer->inspect(profile.storeFile);
    if (readable)
        *readable = ok;
    if (!ok)
        return importer ? importer->errorString() : tr("The store cannot be read.");
    const VelBrowserBookmarkImporter::Report report = importer->report();
    return tr("Bookmarks: %1, folders: %2").arg(report.bookmarks).arg(report.folders);
}

VelEditorBrowserTransfer::Outcome VelEditorBrowserTransfer::listBrowsers()
{
    Outcome outcome;
    // Finding no profiles is a success too, with a message in place of the list.
    outcome.exitStatus = VelEditorHtmlTransfer::Success;
    const QList<VelBrowserProfiles::Profile> profiles = VelBrowserProfiles().profiles();
    if (profiles.isEmpty()) {
        outcome.output = tr("No browser profiles with bookmarks were found.") + QLatin1Char('\n');
        return outcome;
    }
    // One profile per line, fields separated by tabs: ID, name, counts, store.
    for (const VelBrowserProfiles::Profile &profile : profiles) {
        outcome.output += profile.id + QLatin1Char('\t') + profile.displayName + QLatin1Char('\t') + counts(profile)
            + QLatin1Char('\t') + QDir::toNativeSeparators(profile.storeFile) + QLatin1Char('\n');
    }
    return outcome;
}

VelEditorBrowserTransfer::Outcome VelEditorBrowserTransfer::importBrowser(const VelEditorCommandLine::Options &options)
{
    // The exit status is set to Success only where the work is complete. Each early return keeps
    // the Outcome's initial status and fills in errors.
    Outcome outcome;
    // Both checks of the target come before the manager opens it, so an unreadable or damaged file
    // ends the run before an import could be saved over it.
    const QString unreadable = VelEditorHtmlTransfer::unreadableBookmarkFile(options.file);
    if (!unreadable.isEmpty()) {
        outcome.errors = failure(unreadable);
        return outcome;
    }
    const QString damage = VelEditorFileCheck::damage(options.file);
    if (!damage.isEmpty()) {
        // Damage is reported twice: the explanation for the user goes to output, the bare reason
        // to errors.
        outcome.output = VelEditorHtmlTransfer::damagedTarget(damage);
        outcome.errors = failure(damage);
        return outcome;
    }

    Source source = VelEditorBrowserTransfer::source(options.browserStore, VelBrowserProfiles().profiles());
    if (!source.importer) {
        outcome.errors = failure(source.error);
        return outcome;
    }
    VelBookmarkManager manager(options.file);
    source.importer->setSkipDuplicates(options.skipDuplicates);
    // Changes only the manager's tree in memory. A failure here returns before emitChanged(), so
    // the import is not saved.
    if (!source.importer->importFile(source.storeFile, manager.root(), source.title)) {
        outcome.errors = failure(source.importer->errorString());
        return outcome;
    }
    const QString title = source.title.isEmpty() ? QDir::toNativeSeparators(source.storeFile) : source.title;
    // Nothing made: the file is neither saved nor touched.
    if (source.importer->importedGroup().isNull()) {
        outcome.output = nothingImported(title, source.importer->report()).join(QLatin1Char('\n')) + QLatin1Char('\n');
        outcome.exitStatus = VelEditorHtmlTransfer::Success;
        return outcome;
    }
    // emitChanged() makes the manager save, and a failure comes back only through its error
    // signal. The connection must therefore be made first. Manager and receiver are the same
    // object, so the lambda runs directly and saveError is filled before it is tested below.
    QString saveError;
    QObject::connect(&manager, &VelBookmarkManager::error, &manager,
                     [&saveError](const QString &message) { saveError = message; });
    manager.emitChanged(manager.root());
    if (!saveError.isEmpty()) {
        outcome.errors = failure(saveError);
        return outcome;
    }
    // Read only after the save has succeeded, so the summary does not announce an import that the
    // file did not take.
    const VelBookmarkGroup folder = source.importer->importedGroup();
    outcome.output = importSummary(title, folder, source.importer->report()).join(QLatin1Char('\n')) + QLatin1Char('\n');
    outcome.exitStatus = VelEditorHtmlTransfer::Success;
    return outcome;
}
