/*
 * Edits the settings of a sync account and can try them out against the server; what was entered
 * is read back by the caller, and nothing is stored here. Each change of the address runs
 * updateButtons(), which allows OK and the test just for an http or https address with a host. The
 * test sends one HEAD request with the name and password, finishTest() turns the HTTP status into
 * a sentence, and reportTest() shows it and emits testFinished().
 */
#include "veleditorsyncdialog.h"

#include "velbookmarkgroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
bool isLoopback(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Walks the tree depth first, so a folder is followed by its subfolders. The indent is four spaces
// per level: 4 at depth 1, 8 at depth 2. The folder's address goes along as item data, since
// titles need not be unique.
void addFolders(QComboBox *box, const VelBookmarkGroup &folder, int depth)
{
    for (VelBookmark item = folder.first(); !item.isNull(); item = folder.next(item)) {
        if (!item.isGroup())
            continue;
        box->addItem(QString(depth * 4, QLatin1Char(' ')) + item.fullText(), item.address());
        addFolders(box, item.toGroup(), depth + 1);
    }
}
}

VelEditorSyncDialog::VelEditorSyncDialog(QWidget *parent)
    : QDialog(parent)
    , m_url(new QLineEdit(this))
    , m_user(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_folder(new QComboBox(this))
    , m_allowHttp(new QCheckBox(tr("Allow plain &HTTP to other computers (the password is sent unencrypted)", "@option:check"), this))
    , m_test(new QPushButton(tr("&Test Connection", "@action:button"), this))
    , m_ok(nullptr)
    , m_result(new QLabel(this))
{
    setWindowTitle(tr("Sync Account", "@title:window"));
    m_url->setObjectName(QStringLiteral("sync_url"));
    m_url->setPlaceholderText(QStringLiteral("https://dav.example.org/bookmarks.xbel"));
    m_user->setObjectName(QStringLiteral("sync_user"));
    m_password->setObjectName(QStringLiteral("sync_password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText(tr("Kept in the keychain", "@info:placeholder"));
    m_test->setObjectName(QStringLiteral("sync_test"));
    m_result->setObjectName(QStringLiteral("sync_test_result"));
    m_result->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(tr("&Server file:", "@label:textbox address of the remote bookmark file"), m_url);
    form->addRow(tr("&User name:", "@label:textbox"), m_user);
    form->addRow(tr("&Password:", "@label:textbox"), m_password);
    m_folder->setObjectName(QStringLiteral("sync_folder"));
    // This entry has to stay at index 0 with an empty address: setFolders() leaves it in place and
    // setFolderAddress() falls back on it.
    m_folder->addItem(tr("The whole bookmark tree", "@info what is synced"), QString());
    form->addRow(tr("Synced:", "@label"), m_folder);
    m_allowHttp->setObjectName(QStringLiteral("sync_allow_http"));
    form->addRow(m_allowHttp);
    form->addRow(m_test, m_result);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Needed before the address field is connected, because updateButtons() uses it.
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_test, &QPushButton::clicked, this, &VelEditorSyncDialog::testConnection);
    connect(m_url, &QLineEdit::textChanged, this, &VelEditorSyncDialog::updateButtons);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    updateButtons();
}

void VelEditorSyncDialog::setUrl(const QUrl &url)
{
    // The address is shown in clear, so a name or password inside it is left out; these have
    // fields of their own.
    m_url->setText(url.toString(QUrl::RemoveUserInfo));
}

QUrl VelEditorSyncDialog::url() const
{
    // Fills in what people leave out: "dav.example.org/b.xbel" becomes an http address, which then
    // falls under the rule for plain HTTP.
    return QUrl::fromUserInput(m_url->text().trimmed());
}

void VelEditorSyncDialog::setUserName(const QString &user)
{
    m_user->setText(user);
}

QString VelEditorSyncDialog::userName() const
{
    return m_user->text().trimmed();
}

QString VelEditorSyncDialog::password() const
{
    // Not trimmed, unlike the address and the user name: spaces can be part of a password.
    return m_password->text();
}

void VelEditorSyncDialog::setFolders(const VelBookmarkGroup &root)
{
    // Remembered by address, because rebuilding the list can shift the indexes. A folder that is
    // gone falls back to the whole tree.
    const QString chosen = folderAddress();
    while (m_folder->count() > 1)
        m_folder->removeItem(1);
    addFolders(m_folder, root, 1);
    setFolderAddress(chosen);
}

void VelEditorSyncDialog::setFolderAddress(const QString &address)
{
    const int index = m_folder->findData(address);
    // findData() gives -1 for an unknown address, and the whole tree is chosen instead.
    m_folder->setCurrentIndex(index < 0 ? 0 : index);
}

QString VelEditorSyncDialog::folderAddress() const
{
    return m_folder->currentData().toString();
}

void VelEditorSyncDialog::setAllowInsecureHttp(bool allow)
{
    m_allowHttp->setChecked(allow);
}

bool VelEditorSyncDialog::allowInsecureHttp() const
{
    return m_allowHttp->isChecked();
}

QString VelEditorSyncDialog::testResult() const
{
    return m_result->text();
}

void VelEditorSyncDialog::updateButtons()
{
    const QUrl address = url();
    // A local path typed here becomes a file address without a host and is turned down, as is any
    // other scheme.
    const bool valid = address.isValid() && !address.host().isEmpty()
        && (address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http"));
    m_ok->setEnabled(valid);
    m_test->setEnabled(valid);
}

// May report a refusal before it returns, so testFinished() has to be connected before the call.
void VelEditorSyncDialog::testConnection()
{
    const QUrl address = url();
    // The same rule as the sync itself: no password in the clear beyond this machine.
    if (address.scheme() != QLatin1String("https") && !isLoopback(address) && !allowInsecureHttp()) {
        reportTest(false, tr("Plain HTTP is only used for this computer; give an https address, or allow plain HTTP.", "@info"));
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(address);
    // With redirects left alone, the Authorization header does not follow to another address, and
    // finishTest() gets to see the 3xx status.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(15000);
    // Sent with the first request rather than after a challenge: user "u" with password "p" gives
    // "Basic dTpw".
    request.setRawHeader("Authorization",
                         "Basic " + (userName() + QLatin1Char(':') + password()).toUtf8().toBase64());
    // updateButtons() brings the button back, at the latest when the reply has finished.
    m_test->setEnabled(false);
    m_result->setText(tr("Connecting…", "@info"));
    // HEAD asks for the headers alone: the file is neither fetched nor changed.
    QNetworkReply *reply = m_network->head(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply]() { finishTest(reply); });
}

void VelEditorSyncDialog::finishTest(QNetworkReply *reply)
{
    // The reply is still emitting its signal at this point, so it must not be deleted directly.
    reply->deleteLater();
    updateButtons();
    // Without any HTTP answer the attribute is missing and the number is 0; the last branch then
    // shows the network error.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status < 300)
        reportTest(true, tr("Connected: the server holds the bookmark file.", "@info"));
    else if (status == 404)
        reportTest(true, tr("Connected: the file does not exist yet; the first sync creates it.", "@info"));
    else if (status == 401)
        reportTest(false, tr("The server refused the user name or password.", "@info"));
    else if (status == 403)
        reportTest(false, tr("The server does not allow this user to read the file.", "@info"));
    else if (status >= 300 && status < 400)
        reportTest(false, tr("The server sends the file elsewhere; give the address it is at.", "@info"));
    else if (status != 0)
        reportTest(false, tr("The server answered with error %1.", "@info").arg(status));
    else
        reportTest(false, tr("The server could not be reached: %1", "@info").arg(reply->errorString()));
}

void VelEditorSyncDialog::reportTest(bool ok, const QString &message)
{
    // Set before the signal, so that a receiver can read testResult() right away.
    m_result->setText(message);
    Q_EMIT testFinished(ok);
}
