#ifndef VELTESTPROCESSES_H
#define VELTESTPROCESSES_H

#include <QProcess>
#include <QTest>

// Whether this process can start others. QProcess cannot under qemu-user
// emulation (the arm64 run): qemu refuses the clone flags it uses.
inline bool velCanStartProcesses()
{
    static const bool canStart = [] {
        QProcess probe;
        probe.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
        return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }();
    return canStart;
}

#define VEL_SKIP_WITHOUT_PROCESSES()                                                                           \
    do {                                                                                                       \
        if (!velCanStartProcesses())                                                                           \
            QSKIP("This test starts child processes, which cannot be started here (as under qemu-user)");   \
    } while (false)

#endif
