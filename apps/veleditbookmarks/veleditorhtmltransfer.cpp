/*
 * Runs imports and exports of bookmark files without a window, and words their summaries. run()
 * chooses the transfer. Import and export both test the bookmark file with
 * unreadableBookmarkFile() and then VelEditorFileCheck::damage() before they create a manager on
 * it, since a manager acts on a damaged file as soon as it loads it. An Outcome starts as Failure,
 * so an early return only has to fill in its texts, while Success and Partial are set explicitly.
 */
#include "veleditorhtmltransfer.h"
#include "veleditorbrowsertransfer.h"
#include "veleditorfilecheck.h"

#include "velbookmarkmanager.h"
#include "file/velfilereader_p.h"

#include <QDir>
#include <QFileInfo>

namespace
{
const char programName[] = "veleditbookmarks";

// Puts the program's name before the message and ends the line, since the text is printed exactly
// as it stands here.
QString failure(const QString &text)
{
    return QLatin1String(programName) + QLatin1String(": ") + text + QLatin1Char('\n');
}

// The last line is ended too: two entries give two complete lines, and an empty list would still
// give one line break.
QString lines(const QStringList &summary)
{
    return summary.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}

// An existing file that cannot be read would load as an empty tree, and a
// save would then replace the collection. Looked at without blocking: a pipe
// in its place must not hang the command.
QString VelEditorHtmlTransfer::unreadableBookmarkFile(const QString &path)
{
    const VelFileReader::Result file = VelFileReader::probe(path);
    QString reason;
    switch (file.status) {
    case VelFileReader::Status::Read:
    // A missing file is no obstacle to an import, which may start a new collection. exportHtml()
    // tests for existence itself.
    case VelFileReader::Status::Missing:
        return QString();
    case VelFileReader::Status::Directory:
        reason = tr("it is a folder");
        break;
    case VelFileReader::Status::NotRegular:
        reason = tr("it is not a regular file");
        break;
    case VelFileReader::Status::TooLarge:
        // Whole-number division: a limit of one and a half MiB would be shown as 1.
        reason = tr("it is larger than %1 MiB").arg(VelFileReader::maxFileSize() / (1024 * 1024));
        break;
    case VelFileReader::Status::OpenFailed:
    case VelFileReader::Status::ReadFailed:
        reason = file.errorString;
        break;
    }
    return tr("Could not read the bookmark file %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

VelEditorHtmlTransfer::Outcome VelEditorHtmlTransfer::run(const VelEditorCommandLine::Options &options)
{
    switch (options.transfer) {
    case VelEditorCommandLine::ImportHtml:
        return importHtml(options);
    case VelEditorCommandLine::ExportHtml:
        return exportHtml(options);
    case VelEditorCommandLine::ListBrowsers:
    case VelEditorCommandLine::ImportBrowser:
        return VelEditorBrowserTransfer::run(options);
    // Neither value is carried out here. The result is then the default Outcome, a Failure without
    // any text.
    case VelEditorCommandLine::NoTransfer:
    case VelEditorCommandLine::Sync: // VelEditorSync runs it
        break;
    }
    return Outcome();
}

// The order matters: both checks, then loading, importing into the root, and a save only when
// something was added.
VelEditorHtmlTransfer::Outcome VelEditorHtmlTransfer::importHtml(const VelEditorCommandLine::Options &options)
{
    Outcome outcome;
    const QString unreadable = unreadableBookmarkFile(options.file);
    if (!unreadable.isEmpty()) {
        outcome.errors = failure(unreadable);
        return outcome;
    }
    // Saving over a damaged file would replace it with what its backup holds.
    const QString damage = VelEditorFileCheck::damage(options.file);
    if (!damage.isEmpty()) {
        // The caller gets two texts: that nothing was imported, for standard output, and the
        // reason alone, for standard error.
        outcome.output = damagedTarget(damage);
        outcome.errors = failure(damage);
        return outcome;
    }

    VelBookmarkManager manager(options.file);
    VelHtmlBookmarkImporter importer;
    importer.setSkipDuplicates(options.skipDuplicates);
    // The result and the folder together tell four cases apart. No folder and true means there was
    // nothing new; no folder and false, a failure. A folder and true is a full import; a folder
    // and false means reading stopped at a fault, but what came before it is in the tree.
    const bool complete = importer.importFile(options.htmlFile, manager.root());
    const VelBookmarkGroup folder = importer.importedGroup();
    // Everything already there: the file is neither saved nor touched.
    if (folder.isNull() && complete) {
        outcome.output = lines(VelEditorBrowserTransfer::nothingImported(QDir::toNativeSeparators(options.htmlFile), importer.report()));
        outcome.exitStatus = Success;
        return outcome;
    }
    if (folder.isNull()) {
        outcome.errors = failure(importer.errorString());
        return outcome;
    }

    // A failed save is known only through the manager's error signal, so the handler must be
    // connected before emitChanged() sets off the save. Should several messages arrive, the last
    // one is kept.
    QString saveError;
    QObject::connect(&manager, &VelBookmarkManager::error, &manager,
                     [&saveError](const QString &message) { saveError = message; });
    manager.emitChanged(manager.root());
    if (!saveError.isEmpty()) {
        outcome.errors = failure(saveError);
        return outcome;
    }

    outcome.output = lines(importSummary(options.htmlFile, folder, importer.report()));
    if (complete) {
        outcome.exitStatus = Success;
    } else {
        // Both texts are filled in this case: the summary of what was saved, and why the reading
        // stopped.
        outcome.exitStatus = Partial;
        outcome.errors = failure(incompleteImport(importer));
    }
    return outcome;
}

VelEditorHtmlTransfer::Outcome VelEditorHtmlTransfer::exportHtml(const VelEditorCommandLine::Options &options)
{
    Outcome outcome;
    // Exporting an empty tree because of a mistyped name would look like success.
    if (!QFileInfo::exists(options.file)) {
        outcome.errors = failure(tr("There is no bookmark file at %1.").arg(QDir::toNativeSeparators(options.file)));
        return outcome;
    }
    // This check and the next one let a missing file pass, so existence has to be tested before
    // them.
    const QString unreadable = unreadableBookmarkFile(options.file);
    if (!unreadable.isEmpty()) {
        outcome.errors = failure(unreadable);
        return outcome;
    }
    // Loading a damaged file would keep a copy beside it and export its backup.
    const QString damage = VelEditorFileCheck::damage(options.file);
    if (!damage.isEmpty()) {
        // The output stays empty, unlike in importHtml(), because the sentence of damagedTarget()
        // speaks of an import.
        outcome.errors = failure(damage);
        return outcome;
    }

    // From here on the bookmark file is only a source: the tree goes to options.htmlFile, and
    // nothing asks the manager to save.
    VelBookmarkManager manager(options.file);
    VelHtmlBookmarkExporter exporter;
    if (!exporter.exportFile(manager.root(), options.htmlFile)) {
        outcome.errors = failure(exporter.errorString());
        return outcome;
    }
    outcome.exitStatus = Success;
    outcome.output = lines(exportSummary(options.htmlFile, exporter.report()));
    return outcome;
}

// Five lines are always present, and two more appear only when they apply. The two-argument arg()
// fills both places in one pass, so a file name that itself contains "%2" is not altered by the
// folder's name.
QStringList VelEditorHtmlTransfer::importSummary(const QString &htmlFile, const VelBookmarkGroup &folder,
                                                 const VelHtmlBookmarkImporter::Report &report)
{
    // Counts after a label: right in every number without plural forms.
    QStringList summary{tr("Imported %1 into the folder \"%2\".").arg(QDir::toNativeSeparators(htmlFile), folder.fullText()),
                        tr("Folders: %1").arg(report.folders), tr("Bookmarks: %1").arg(report.bookmarks),
                        tr("Separators: %1").arg(report.separators),
                        tr("Duplicates skipped: %1").arg(report.skippedDuplicates)};
    if (report.foldersBeyondDepth > 0)
        summary.append(tr("Folders nested too deeply, their items moved up: %1").arg(report.foldersBeyondDepth));
    if (!report.unknownCharset.isEmpty())
        summary.append(tr("Unknown character set \"%1\": the file was read as UTF-8.").arg(report.unknownCharset));
    return summary;
}

QStringList VelEditorHtmlTransfer::exportSummary(const QString &htmlFile, const VelHtmlBookmarkExporter::Report &report)
{
    return {tr("Exported the bookmarks to %1.").arg(QDir::toNativeSeparators(htmlFile)),
            tr("Folders: %1").arg(report.folders), tr("Bookmarks: %1").arg(report.bookmarks),
            tr("Separators: %1").arg(report.separators)};
}

// True only once a folder was made and saved, which is why importHtml() calls it after its check
// for a save error.
QString VelEditorHtmlTransfer::incompleteImport(const VelHtmlBookmarkImporter &importer)
{
    return importer.errorString() + QLatin1Char(' ') + tr("The bookmarks read before that have been imported.");
}

// Ends its own line, so it must not go through lines() or failure(), which would add another
// break.
QString VelEditorHtmlTransfer::damagedTarget(const QString &damage)
{
    return damage + QLatin1Char(' ') + tr("Nothing was imported; the file is unchanged.") + QLatin1Char('\n');
}
