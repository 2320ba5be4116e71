#ifndef VELEDITORSYNCDIALOG_H
#define VELEDITORSYNCDIALOG_H

#include <QDialog>
#include <QUrl>

class QCheckBox;
class QComboBox;
class QLabel;
class VelBookmarkGroup;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;

/**
 * The sync account of a bookmark file: the address of the remote XBEL file,
 * the user name, the password, which folder is mapped to the file (the whole
 * tree or one folder) and whether plain HTTP to another computer is allowed
 * (off by default; this computer's loopback addresses need no permission).
 * "Test Connection" asks the server for the file without changing anything.
 * The password field is only read: storing it is the caller's (in the
 * keychain), never in the settings.
 *
 * Object names: "sync_url", "sync_user", "sync_password", "sync_folder",
 * "sync_allow_http", "sync_test", "sync_test_result".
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
    /// Offers the whole tree and every folder below @p root.
    void setFolders(const VelBookmarkGroup &root);
    /// The address of the chosen folder; "" for the whole tree.
    void setFolderAddress(const QString &address);
    QString folderAddress() const;
    void setAllowInsecureHttp(bool allow);
    bool allowInsecureHttp() const;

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
    QComboBox *m_folder;
    QCheckBox *m_allowHttp;
    QPushButton *m_test;
    QPushButton *m_ok;
    QLabel *m_result;
    QNetworkAccessManager *m_network = nullptr;
};

#endif
