#ifndef VELEDITORHTMLTRANSFER_H
#define VELEDITORHTMLTRANSFER_H

#include "veleditorcommandline.h"

#include "velbookmarkgroup.h"
#include "velhtmlbookmarkexporter.h"
#include "velhtmlbookmarkimporter.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

/**
 * The editor's import and export of browsers' bookmark files: the summaries
 * that the window shows and the command line prints, and the runs of
 * "--import-html" and "--export-html", which need no window and no display.
 *
 * Exit statuses of a run: Success; Failure when nothing was done (the HTML
 * file or the bookmark file cannot be read, the result cannot be written);
 * Partial when the HTML file was read only up to a fault, and what was read
 * before it has been imported and saved.
 */
class VelEditorHtmlTransfer
{
    Q_DECLARE_TR_FUNCTIONS(VelEditorHtmlTransfer)

public:
    enum ExitStatus { Success = 0, Failure = 1, Partial = 2 };

    struct Outcome {
        int exitStatus = Failure;
        /// The summary, for standard output.
        QString output;
        /// Why the run failed or stopped, for standard error.
        QString errors;
    };

    /// Runs the transfer of @p options on options.file; needs an application object.
    static Outcome run(const VelEditorCommandLine::Options &options);

    /// What an import of @p htmlFile into the new @p folder did: a sentence, then one count per line.
    static QStringList importSummary(const QString &htmlFile, const VelBookmarkGroup &folder,
                                     const VelHtmlBookmarkImporter::Report &report);
    /// What an export to @p htmlFile wrote: a sentence, then one count per line.
    static QStringList exportSummary(const QString &htmlFile, const VelHtmlBookmarkExporter::Report &report);
    /// Why @p importer stopped early, and that what it read before has been imported.
    static QString incompleteImport(const VelHtmlBookmarkImporter &importer);
    /// The line for standard output when an import refuses the damaged bookmark file (@p damage says why).
    static QString damagedTarget(const QString &damage);
    /**
     * Why the existing bookmark file at @p path cannot be read (a folder, a
     * pipe or device, above the size limit, no permission), looked at without
     * blocking; empty when it can be, or does not exist.
     */
    static QString unreadableBookmarkFile(const QString &path);

private:
    static Outcome importHtml(const VelEditorCommandLine::Options &options);
    static Outcome exportHtml(const VelEditorCommandLine::Options &options);
};

#endif
