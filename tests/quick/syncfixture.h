#ifndef SYNCFIXTURE_H
#define SYNCFIXTURE_H

#include <QObject>
#include <QUrl>

#include <memory>

class DavServer;

// A real WebDAV server for the QML cases of BookmarkSync: rclone, or Apache
// where rclone is missing. Reached from QML as "davServer".
class SyncFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString user READ user CONSTANT)
    Q_PROPERTY(QString password READ password CONSTANT)
public:
    explicit SyncFixture(QObject *parent = nullptr);
    ~SyncFixture() override;

    QString user() const;
    QString password() const;

    /// Starts the server; empty on success, else why it could not start.
    Q_INVOKABLE QString start();
    Q_INVOKABLE void stop();
    /// The address of @p name on the server.
    Q_INVOKABLE QUrl url(const QString &name) const;
    /// The file @p name as the server holds it; empty when there is none.
    Q_INVOKABLE QString read(const QString &name) const;
    /// A fresh folder for one account's state.
    Q_INVOKABLE QString newStateFolder();

private:
    std::unique_ptr<DavServer> m_server;
    int m_folders = 0;
};

#endif
