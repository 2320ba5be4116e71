#ifndef CHILDPROCESS_H
#define CHILDPROCESS_H

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QStringList>

// What a run of this test program as a child process reported: its exit code
// (-1 when it crashed or hung) and the key=value lines of its output.
struct ChildResult {
    int exitCode = -1;
    QMap<QString, QString> values;
    QString output;
};

// Runs this program again with @p arguments in @p env; its errors go to ours.
inline ChildResult runSelf(const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    ChildResult result;
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return result;
    }
    result.output = QString::fromUtf8(child.readAllStandardOutput());
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    for (const QString &line : result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0) {
            result.values.insert(line.left(equals), line.mid(equals + 1));
        }
    }
    return result;
}

#endif
