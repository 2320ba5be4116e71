#ifndef VELEDITORSYNCDIALOG_H
#define VELEDITORSYNCDIALOG_H

#include <QDialog>
#include <QUrl>

class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;

/**
 * The sync account of a bookmark file: the address of the remote XBEL file,
 * the user name and the password. The whole tree is mapped to the file.
 * "Test Connection" asks the server for the file without changing anything.
 * The password field is only read: storing it is the caller's (in the
 * keychain), never in the settings.
 *
 * Object names: "sync_url", "sync_user", "sync_password", "sync_test",
 * "sync_test_result".
 */
class VelEditorSyncDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VelEditorSyncDialog(QWidget *parent = nullptr);

    void setUrl(const QUrl &url);
    QUrl url() const;
    void setUserName(const QString &user);
    QString userName() const;
    QString password() const;

    /// Starts the connection test; testFinished() tells the outcome.
    void testConnection();
    QString testResult() const;

Q_SIGNALS:
    void testFinished(bool ok);

private:
    void updateButtons();
    void finishTest(QNetworkReply *reply);
    void reportTest(bool ok, const QString &message);

    QLineEdit *m_url;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QPushButton *m_test;
    QPushButton *m_ok;
    QLabel *m_result;
    QNetworkAccessManager *m_network = nullptr;
};

#endif
