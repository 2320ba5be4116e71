/*
 * Hands the command line to velEditorMain() and returns its exit status.
 */
#include "veleditormain.h"

int main(int argc, char *argv[])
{
    return velEditorMain(argc, argv);
}
