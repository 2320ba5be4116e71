/*
 * Runs Apache httpd or rclone as a child process that serves WebDAV out of a temporary folder.
 * start() picks a port, opens up the folder's permissions, writes what the chosen program needs,
 * launches it and waits until the port accepts a connection. A failure comes back as text, which
 * lets a test skip instead of fail. The port and the folder last as long as the object, so a
 * start() after a stop() serves the same files at the same address. url() gives the address
 * clients use, while filePath() reaches the same file on disk behind the server's back.
 */
#ifndef DAVSERVER_H
#define DAVSERVER_H

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <unistd.h>

// A real WebDAV server on 127.0.0.1, in its own folder on a free port.
// Apache serves a few fixed answers beside the files: /e403.xbel, /e500.xbel
// and /e507.xbel fail with that status, /moved.xbel redirects to another
// host name, /slow.xbel answers after seconds.
class DavServer
{
public:
    enum Kind { Apache, Rclone };

    // start() hands this pair to htpasswd or to rclone, and the tests log in with it.
    static constexpr const char *user = "alice";
    static constexpr const char *password = "s3cret-pass";

    explicit DavServer(Kind kind)
        : m_kind(kind)
    {
    }
    // The body runs before the members are destroyed, so the process has been stopped before m_dir
    // removes the folder it serves.
    ~DavServer() { stop(); }

    /// Apache only: serves HTTPS with this certificate and key (PEM files).
    void setTls(const QString &certificate, const QString &key)
    {
        // Call this before start(), which writes the paths into httpd.conf, and before url(),
        // which switches to https as soon as a certificate is set.
        m_certificate = certificate;
        m_key = key;
    }

    static QString kindName(Kind kind) { return kind == Apache ? QStringLiteral("apache") : QStringLiteral("rclone"); }

    // Empty on success, else why the server could not start.
    QString start()
    {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        if (m_port == 0) {
            // Listening on port 0 makes the system choose a free port. The probe closes at the end
            // of this block, which frees the port for the server. A restart skips the block and
            // keeps the number, so addresses handed out earlier stay valid.
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                return QStringLiteral("no free port");
            m_port = probe.serverPort();
        }
        const QString root = m_dir.path();
        QDir().mkpath(davPath());
        // A temporary folder is open to its owner alone. Under root, Apache's workers run as
        // www-data and must be able to pass through it to the served folder.
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        const auto all = QFile::Permissions(0x7777);
        QFile::setPermissions(davPath(), all);
        QString program;
        QStringList arguments;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (m_kind == Apache) {
            // The sbin folders are often missing from an ordinary user's PATH, so they are
            // searched by name.
            program = QStandardPaths::findExecutable(QStringLiteral("apache2"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
            const QString htpasswd = QStandardPaths::findExecutable(QStringLiteral("htpasswd"));
            const QString modules = QStringLiteral("/usr/lib/apache2/modules");
            if (program.isEmpty() || htpasswd.isEmpty() || !QFile::exists(modules + QStringLiteral("/mod_dav_fs.so")))
                return QStringLiteral("Apache httpd with mod_dav_fs and htpasswd is not installed (apache2, apache2-utils)");
            QDir().mkpath(root + QStringLiteral("/run"));
            QDir().mkpath(root + QStringLiteral("/lock"));
            QFile::setPermissions(root + QStringLiteral("/lock"), all);
            // The password file outlives stop(), so a restart finds it and does not run htpasswd
            // again.
            if (!QFile::exists(root + QStringLiteral("/users"))) {
                QProcess passwd;
                passwd.start(htpasswd, {QStringLiteral("-bc"), root + QStringLiteral("/users"), QLatin1String(user), QLatin1String(password)});
                if (!passwd.waitForFinished(10000) || passwd.exitCode() != 0)
                    return QStringLiteral("htpasswd failed");
                QFile::setPermissions(root + QStringLiteral("/users"), QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);
            }
            QFile slow(root + QStringLiteral("/slow.cgi"));
            slow.open(QIODevice::WriteOnly);
            // Three seconds is far more than the 300 ms timeout of the test that asks for this
            // answer.
            slow.write("#!/bin/sh\nsleep 3\nprintf 'Content-Type: application/xml\\r\\n\\r\\n<xbel/>'\n");
            slow.close();
            slow.setPermissions(all);
            QString conf;
            const QStringList mods = {QStringLiteral("mpm_prefork"), QStringLiteral("authn_core"), QStringLiteral("authn_file"),
                                      QStringLiteral("authz_core"), QStringLiteral("authz_user"), QStringLiteral("auth_basic"),
                                      QStringLiteral("dav"), QStringLiteral("dav_fs"), QStringLiteral("alias"), QStringLiteral("cgi"),
                                      QStringLiteral("log_config")};
            for (const QString &mod : mods) {
                // A module without a file is left out rather than reported, because Apache can
                // have it built in, and loading it would then fail.
                const QString file = modules + QStringLiteral("/mod_%1.so").arg(mod);
                if (QFile::exists(file))
                    conf += QStringLiteral("LoadModule %1_module %2\n").arg(mod, file);
            }
            if (!m_certificate.isEmpty()) {
                if (!QFile::exists(modules + QStringLiteral("/mod_ssl.so")))
                    return QStringLiteral("Apache's mod_ssl is not installed");
                conf += QStringLiteral("LoadModule ssl_module %1/mod_ssl.so\nSSLEngine on\nSSLCertificateFile %2\nSSLCertificateKeyFile %3\n")
                            .arg(modules, m_certificate, m_key);
            }
            // Apache started by root needs an account to switch its workers to. Started by anyone
            // else it keeps that user.
            if (geteuid() == 0)
                conf += QStringLiteral("User www-data\nGroup www-data\n");
            // %1 is the root folder, %2 the port and %3 the served folder. Each arg() call fills
            // the lowest number still open, so the order of the three calls matters. %r and %>s
            // have no digit after the percent sign and reach Apache unchanged; they make the lines
            // accessLog() returns.
            conf += QStringLiteral(
                        "ServerRoot %1\nListen 127.0.0.1:%2\nServerName 127.0.0.1\nPidFile %1/run/httpd.pid\n"
                        "ErrorLog %1/error.log\nLogFormat \"%r %>s\" plain\nCustomLog %1/access.log plain\n"
                        "DefaultRuntimeDir %1/run\nMutex file:%1/run default\nDavLockDB %1/lock/DavLock\n"
                        "StartServers 2\nMinSpareServers 1\nMaxSpareServers 4\nTimeout 10\n"
                        "DocumentRoot %3\n"
                        "Redirect 403 /e403.xbel\nRedirect 500 /e500.xbel\nRedirect 507 /e507.xbel\n"
                        "Redirect 302 /moved.xbel http://localhost:%2/bookmarks.xbel\n"
                        "ScriptAlias /slow.xbel %1/slow.cgi\n"
                        "<Directory %3>\n  Dav On\n  AuthType Basic\n  AuthName dav\n  AuthUserFile %1/users\n  Require valid-user\n</Directory>\n")
                        .arg(root)
                        .arg(m_port)
                        .arg(davPath());
            QFile file(root + QStringLiteral("/httpd.conf"));
            file.open(QIODevice::WriteOnly);
            file.write(conf.toUtf8());
            file.close();
            arguments = {QStringLiteral("-f"), file.fileName(), QStringLiteral("-DFOREGROUND")};
        } else {
            program = QStandardPaths::findExecutable(QStringLiteral("rclone"));
            if (program.isEmpty())
                return QStringLiteral("rclone is not installed");
            // A configuration path inside the temporary folder keeps rclone away from the one in
            // the user's home.
            environment.insert(QStringLiteral("RCLONE_CONFIG"), root + QStringLiteral("/rclone.conf"));
            arguments = {QStringLiteral("serve"), QStringLiteral("webdav"), davPath(),
                         QStringLiteral("--addr"), QStringLiteral("127.0.0.1:%1").arg(m_port),
                         QStringLiteral("--user"), QLatin1String(user), QStringLiteral("--pass"), QLatin1String(password)};
        }
        m_process.setProcessEnvironment(environment);
        // With both channels merged, readAll() below also returns what the program wrote to
        // standard error.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // Apache signals its whole process group when it stops.
        m_process.setChildProcessModifier([]() { ::setsid(); });
        m_process.start(program, arguments);
        if (!m_process.waitForStarted(10000))
            return QStringLiteral("%1 did not start: %2").arg(program, m_process.errorString());
        // An exited process also ends the wait, so a bad configuration is reported at once and not
        // after 15 seconds. The test after the wait tells the two outcomes apart by the process
        // state.
        const bool up = QTest::qWaitFor([this]() {
            if (m_process.state() != QProcess::Running)
                return true;
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            return socket.waitForConnected(200);
        }, 15000);
        if (!up || m_process.state() != QProcess::Running) {
            // The output is read before stop(), and cut to 600 characters so that the skip message
            // stays readable.
            const QString output = QString::fromLocal8Bit(m_process.readAll()) + readLog();
            stop();
            return QStringLiteral("%1 did not come up: %2").arg(kindName(m_kind), output.left(600));
        }
        return QString();
    }

    void stop()
    {
        // Covers a server that was never started or has already been stopped, so the destructor
        // can call this in any state.
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    Kind kind() const { return m_kind; }
    QString davPath() const { return m_dir.path() + QStringLiteral("/dav"); }
    QUrl url(const QString &path = QStringLiteral("/bookmarks.xbel")) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(m_certificate.isEmpty() ? QStringLiteral("http") : QStringLiteral("https")).arg(m_port).arg(path));
    }
    QString filePath(const QString &name = QStringLiteral("bookmarks.xbel")) const { return davPath() + QLatin1Char('/') + name; }
    // Requests Apache logged so far, one "REQUEST-LINE STATUS" per line.
    QStringList accessLog() const
    {
        QFile file(m_dir.path() + QStringLiteral("/access.log"));
        // rclone writes no such file here, so the list is empty for it.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString readLog() const
    {
        // Only Apache's configuration names this file; for rclone the result is empty and the
        // process output has to explain the failure.
        QFile file(m_dir.path() + QStringLiteral("/error.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    Kind m_kind;
    QString m_certificate;
    QString m_key;
    QTemporaryDir m_dir;
    QProcess m_process;
    // 0 means that no port has been chosen yet.
    quint16 m_port = 0;
};

#endif
