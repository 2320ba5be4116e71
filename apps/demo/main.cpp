/*
 * Passes the command line to velDemoMain() and returns its exit code.
 */
#include "veldemomain.h"

int main(int argc, char **argv)
{
    return velDemoMain(argc, argv);
}
