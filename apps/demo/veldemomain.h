#ifndef VELDEMOMAIN_H
#define VELDEMOMAIN_H

/// Runs the demo host: parses the command line, opens the bookmark file, shows a window.
int velDemoMain(int argc, char **argv);

#endif
