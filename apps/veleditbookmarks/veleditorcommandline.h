#ifndef VELEDITORCOMMANDLINE_H
#define VELEDITORCOMMANDLINE_H

#include <QString>
#include <QStringList>

/**
 * The editor's command line, as the libraries' launcher builds it:
 * "--customcaption" CAPTION, an optional "--nobrowser", an optional
 * "--address" ADDRESS and the bookmark file as the last argument.
 *
 * For scripts, "--import-html" FILE (with an optional "--skip-duplicates")
 * and "--export-html" FILE act on the bookmark file, which must then be
 * given, and the editor exits without opening a window; so do
 * "--list-browsers" (no bookmark file) and "--import-browser" ID|FILE (with
 * an optional "--skip-duplicates") and "--sync" URL (with an optional
 * "--user" NAME).
 *
 * Parsing needs no application object, so help, version and usage errors
 * work without a display.
 */
class VelEditorCommandLine
{
public:
    /// A transfer that runs without a window.
    enum Transfer {
        NoTransfer, ///< open the window
        ImportHtml, ///< import htmlFile into the bookmark file
        ExportHtml, ///< export the bookmark file to htmlFile
        ListBrowsers, ///< list the browser profiles found, with counts
        ImportBrowser, ///< import the store of browser (an ID of the list, or a store file) into the bookmark file
        Sync ///< sync the bookmark file with the XBEL file at syncUrl on a WebDAV server
    };

    /// What a run of the editor is asked to do.
    struct Options {
        /// The application part of the window title; empty when not given.
        QString caption;
        /// False with "--nobrowser": no visit columns.
        bool browser = true;
        /// Whether "--address" was given; an empty address is the root.
        bool hasAddress = false;
        QString address;
        /// The bookmark file; the demo host's file when none is given.
        QString file;
        Transfer transfer = NoTransfer;
        /// The browser's bookmark file of the transfer.
        QString htmlFile;
        /// With ImportHtml or ImportBrowser: leave out bookmarks whose URL the bookmark file has already.
        bool skipDuplicates = false;
        /// With ImportBrowser: a profile's ID from ListBrowsers, or the path of a store file.
        QString browserStore;
        /// With Sync: the remote file and the account's user name.
        QString syncUrl;
        QString syncUser;
    };

    enum Status {
        Run,         ///< open the editor with options
        ShowHelp,    ///< print message on standard output, exit 0
        ShowVersion, ///< print message on standard output, exit 0
        Error        ///< print message on standard error, exit with a failure
    };

    struct Result {
        Status status = Error;
        Options options;
        /// The help text, the version line or the error, ready to print.
        QString message;
    };

    /// Parses @p arguments; the first one is the program.
    static Result parse(const QStringList &arguments);

    /**
     * Whether @p arguments may hold options meant for Qt itself (single-dash
     * words such as "-platform"), which only the application object removes.
     */
    static bool mayHoldQtOptions(const QStringList &arguments);
};

#endif
