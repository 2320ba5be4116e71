#ifndef VELEDITORMAIN_H
#define VELEDITORMAIN_H

/**
 * Runs the bookmark editor: parses the command line, opens the window and
 * returns the exit status.
 *
 * When the environment variable "VELEDITBOOKMARKS_REPORT_FILE" names a file,
 * the editor writes the state of its window there as JSON once the window is
 * up, and quits: tests of programs that start the editor detached see what it
 * made of its command line.
 */
int velEditorMain(int argc, char *argv[]);

#endif
