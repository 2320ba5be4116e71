// Saves one collection over and over, each time as the next version, until it
// is killed. Prints each version number once its save has been committed.
// Usage: crashsaver <bookmark file>

#include "reliabilitytestutils.h"

#include "velbookmarkmanager.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: crashsaver <bookmark file>\n");
        return 2;
    }

    VelBookmarkManager manager(app.arguments().at(1));
    int version = ReliabilityTest::versionOf(manager.root());
    if (version < 0) {
        std::fprintf(stderr, "crashsaver: the file holds no versioned collection\n");
        return 2;
    }
    for (;;) {
        ReliabilityTest::applyVersion(manager.root(), ++version);
        if (!manager.save(false))
            return 1;
        std::printf("%d\n", version);
        std::fflush(stdout);
    }
}
