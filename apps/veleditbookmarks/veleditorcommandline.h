#ifndef VELEDITORCOMMANDLINE_H
#define VELEDITORCOMMANDLINE_H

#include <QString>
#include <QStringList>

/**
 * The editor's command line, as the libraries' launcher builds it:
 * "--customcaption" CAPTION, an optional "--nobrowser", an optional
 * "--address" ADDRESS and the bookmark file as the last argument.
 *
 * Parsing needs no application object, so help, version and usage errors
 * work without a display.
 */
class VelEditorCommandLine
{
public:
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
