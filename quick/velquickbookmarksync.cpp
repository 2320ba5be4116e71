/*
 * Wraps one sync account for QML and keeps the settings it is made with, so that the account can
 * be replaced without the host noticing. Setters store a value first and pass it on if an account
 * exists; otherwise it waits for the next one. The account is made on demand, or by a queued call
 * after the QML declaration completes, and is made anew when the manager or its path changes. Its
 * signals are forwarded, and state, error text and item counts are read straight from it.
 */
#include "velquickbookmarksync.h"

#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"
#include "velbookmarksync.h"
#include "velquickbookmarkmanager.h"

#include <QPointer>

class VelQuickBookmarkSyncPrivate
{
public:
    // Set by the public class's constructor right after this object is made; the methods that emit
    // signals or connect need it.
    VelQuickBookmarkSync *q = nullptr;
    QPointer<VelQuickBookmarkManager> manager;
    QMetaObject::Connection pathConnection;
    // Null until ensureAccount() or a rebuild makes one, so the getters and setters test it first.
    std::unique_ptr<VelBookmarkSync> account;
    bool completed = true;

    // What the account is made with, kept for the next one.
    QUrl url;
    QString userName;
    QString password;
    bool passwordGiven = false; // password holds it
    // The value last announced through hasPasswordChanged(). It is kept here rather than asked of
    // the account, so it outlives a rebuild.
    bool havePassword = false;
    // Tells rebuild() to have the new account read the keychain itself. The methods that set it
    // clear passwordGiven and the other way round, so a new account gets its password from one
    // source at most.
    bool passwordFromKeychain = false;
    bool allowInsecure = false;
    int autoSyncDelay = 5000;
    int syncInterval = 0;
    int timeout = 30000;
    QString dataDirectory;
    QString folderAddress;
    // Tells an empty address that was set, meaning the whole tree, from one that was never set,
    // which leaves the account's own mapping alone.
    bool folderGiven = false;

    // Maps the folder the host named, if it names one.
    void applyFolder()
    {
        if (!folderGiven || !account || !manager)
            return;
        VelBookmarkManager *core = manager->manager();
        // The empty address is turned into the root here instead of being looked up. An address
        // that finds nothing, or finds an item that is not a folder, leaves the mapping as it was.
        const VelBookmark item = folderAddress.isEmpty() ? VelBookmark(core->root()) : core->findByAddress(folderAddress);
        if (item.isNull() || !item.isGroup())
            return;
        account->setFolder(item.toGroup());
    }

    VelBookmarkSync *ensureAccount()
    {
        if (!account)
            rebuild();
        return account.get();
    }

    // A new account on the manager's current file; the old one ends with
    // whatever it was doing, silently.
    void rebuild()
    {
        // State and error text are taken before the old account goes, to tell at the end whether
        // QML has to read them again.
        const VelQuickBookmarkSync::State before = state();
        const QString errorBefore = account ? account->errorString() : QString();
        if (account) {
            // Cuts the forwarded signals, including the lambda below that has q as its context, so
            // that nothing the old account emits while it is destroyed reaches QML.
            QObject::disconnect(account.get(), nullptr, q, nullptr);
            account.reset();
        }
        // An account is made even without a manager, so that sync() has an object that can report
        // the failure.
        account = std::make_unique<VelBookmarkSync>(manager ? manager->manager() : nullptr);
        VelBookmarkSync *a = account.get();
        a->setUrl(url);
        a->setUserName(userName);
        if (passwordGiven)
            a->setPassword(password);
        a->setAllowInsecureHttp(allowInsecure);
        a->setAutoSyncDelay(autoSyncDelay);
        a->setSyncInterval(syncInterval);
        a->setTimeout(timeout);
        // An empty path is not passed on, which leaves the new account its default place.
        if (!dataDirectory.isEmpty())
            a->setDataDirectory(dataDirectory);
        QObject::connect(a, &VelBookmarkSync::stateChanged, q, &VelQuickBookmarkSync::stateChanged);
        QObject::connect(a, &VelBookmarkSync::finished, q, &VelQuickBookmarkSync::finished);
        QObject::connect(a, &VelBookmarkSync::progress, q, &VelQuickBookmarkSync::progress);
        QObject::connect(a, &VelBookmarkSync::notice, q, &VelQuickBookmarkSync::notice);
        // The account's answer replaces the stored flag before the signal goes on, so that a
        // handler of keychainFinished() reads the current hasPassword.
        QObject::connect(a, &VelBookmarkSync::keychainFinished, q, [this](const QString &message) {
            setHavePassword(account->hasPassword());
            Q_EMIT q->keychainFinished(message);
        });
        if (passwordFromKeychain)
            a->readPasswordFromKeychain();
        applyFolder();
        // The error text has no signal of its own and is announced by stateChanged(). A replaced
        // account that was idle but still held a message therefore needs the signal as well; from
        // idle to idle without a message nothing is sent.
        if (state() != before || !errorBefore.isEmpty())
            Q_EMIT q->stateChanged();
    }

    void setHavePassword(bool have)
    {
        if (have == havePassword)
            return;
        havePassword = have;
        Q_EMIT q->hasPasswordChanged();
    }

    VelQuickBookmarkSync::State state() const
    {
        return account ? VelQuickBookmarkSync::State(account->state()) : VelQuickBookmarkSync::Idle;
    }
};

// state() casts from one enum to the other by number. Error is 3 here, so a state added ahead of
// it in this enum alone would make it 4 and stop the build.
static_assert(int(VelQuickBookmarkSync::Error) == int(VelBookmarkSync::Error), "the states mirror the library's");

VelQuickBookmarkSync::VelQuickBookmarkSync(QObject *parent)
    : QObject(parent)
    , d_ptr(std::make_unique<VelQuickBookmarkSyncPrivate>())
{
    d_ptr->q = this;
}

// The private object, and the account with it, is destroyed after this body. Disconnecting first
// keeps signals of the dying account from reaching an object that is half gone.
VelQuickBookmarkSync::~VelQuickBookmarkSync()
{
    Q_D(VelQuickBookmarkSync);
    if (d->account)
        disconnect(d->account.get(), nullptr, this, nullptr);
}

void VelQuickBookmarkSync::classBegin()
{
    d_ptr->completed = false;
}

// The queued call is dropped if this object is destroyed first, and does nothing if an account has
// been made in the meantime.
void VelQuickBookmarkSync::componentComplete()
{
    Q_D(VelQuickBookmarkSync);
    d->completed = true;
    // The manager may complete after this object: its file is opened once
    // the whole declaration is, unless a sync asks for it earlier.
    QMetaObject::invokeMethod(this, [d]() { d->ensureAccount(); }, Qt::QueuedConnection);
}

VelQuickBookmarkManager *VelQuickBookmarkSync::manager() const
{
    return d_ptr->manager;
}

void VelQuickBookmarkSync::setManager(VelQuickBookmarkManager *manager)
{
    Q_D(VelQuickBookmarkSync);
    if (manager == d->manager)
        return;
    QObject::disconnect(d->pathConnection);
    d->manager = manager;
    if (manager) {
        // A new path is a new manager object behind the same QML one.
        d->pathConnection = connect(manager, &VelQuickBookmarkManager::pathChanged, this, [d]() {
            if (d->account)
                d->rebuild();
        });
    }
    // Before the first account there is nothing to replace: the new manager is just stored, and
    // ensureAccount() picks it up.
    if (d->account)
        d->rebuild();
    Q_EMIT managerChanged();
}

QUrl VelQuickBookmarkSync::url() const
{
    return d_ptr->url;
}

void VelQuickBookmarkSync::setUrl(const QUrl &url)
{
    Q_D(VelQuickBookmarkSync);
    if (url == d->url)
        return;
    d->url = url;
    if (d->account)
        d->account->setUrl(url);
    Q_EMIT urlChanged();
}

QString VelQuickBookmarkSync::userName() const
{
    return d_ptr->userName;
}

void VelQuickBookmarkSync::setUserName(const QString &userName)
{
    Q_D(VelQuickBookmarkSync);
    if (userName == d->userName)
        return;
    d->userName = userName;
    if (d->account)
        d->account->setUserName(userName);
    Q_EMIT userNameChanged();
}

// Before an account exists this gives back the address that was set. Afterwards it asks the mapped
// folder, so the result follows a move and may differ from the string the host gave.
QString VelQuickBookmarkSync::folderAddress() const
{
    Q_D(const VelQuickBookmarkSync);
    if (!d->account)
        return d->folderGiven ? d->folderAddress : QString();
    const VelBookmarkGroup folder = d->account->folder();
    return folder.isNull() ? QString() : folder.address();
}

// There is no test for an equal value, because addresses are positions: the same string can name
// another folder once the tree has changed. The address is stored even when it can't be applied
// yet, and rebuild() tries it again.
void VelQuickBookmarkSync::setFolderAddress(const QString &address)
{
    Q_D(VelQuickBookmarkSync);
    d->folderAddress = address;
    d->folderGiven = true;
    d->applyFolder();
    Q_EMIT folderAddressChanged();
}

bool VelQuickBookmarkSync::hasPassword() const
{
    return d_ptr->havePassword;
}

bool VelQuickBookmarkSync::allowInsecureHttp() const
{
    return d_ptr->allowInsecure;
}

void VelQuickBookmarkSync::setAllowInsecureHttp(bool allow)
{
    Q_D(VelQuickBookmarkSync);
    if (allow == d->allowInsecure)
        return;
    d->allowInsecure = allow;
    if (d->account)
        d->account->setAllowInsecureHttp(allow);
    Q_EMIT allowInsecureHttpChanged();
}

int VelQuickBookmarkSync::autoSyncDelay() const
{
    return d_ptr->autoSyncDelay;
}

void VelQuickBookmarkSync::setAutoSyncDelay(int milliseconds)
{
    Q_D(VelQuickBookmarkSync);
    // Limited before the comparison, so that -5 on a delay that is already 0 counts as no change
    // and sends no signal.
    milliseconds = qMax(0, milliseconds);
    if (milliseconds == d->autoSyncDelay)
        return;
    d->autoSyncDelay = milliseconds;
    if (d->account)
        d->account->setAutoSyncDelay(milliseconds);
    Q_EMIT autoSyncDelayChanged();
}

int VelQuickBookmarkSync::syncInterval() const
{
    return d_ptr->syncInterval;
}

void VelQuickBookmarkSync::setSyncInterval(int milliseconds)
{
    Q_D(VelQuickBookmarkSync);
    milliseconds = qMax(0, milliseconds);
    if (milliseconds == d->syncInterval)
        return;
    d->syncInterval = milliseconds;
    if (d->account)
        d->account->setSyncInterval(milliseconds);
    Q_EMIT syncIntervalChanged();
}

int VelQuickBookmarkSync::timeout() const
{
    return d_ptr->timeout;
}

void VelQuickBookmarkSync::setTimeout(int milliseconds)
{
    Q_D(VelQuickBookmarkSync);
    // The lower limit is 1 here, not 0 as for the two intervals: setting 0 stores 1.
    milliseconds = qMax(1, milliseconds);
    if (milliseconds == d->timeout)
        return;
    d->timeout = milliseconds;
    if (d->account)
        d->account->setTimeout(milliseconds);
    Q_EMIT timeoutChanged();
}

QString VelQuickBookmarkSync::dataDirectory() const
{
    return d_ptr->dataDirectory;
}

void VelQuickBookmarkSync::setDataDirectory(const QString &path)
{
    Q_D(VelQuickBookmarkSync);
    if (path == d->dataDirectory)
        return;
    d->dataDirectory = path;
    if (d->account)
        d->account->setDataDirectory(path);
    Q_EMIT dataDirectoryChanged();
}

VelQuickBookmarkSync::State VelQuickBookmarkSync::state() const
{
    return d_ptr->state();
}

QString VelQuickBookmarkSync::errorString() const
{
    return d_ptr->account ? d_ptr->account->errorString() : QString();
}

int VelQuickBookmarkSync::itemsReceived() const
{
    return d_ptr->account ? d_ptr->account->itemsReceived() : 0;
}

int VelQuickBookmarkSync::itemsSent() const
{
    return d_ptr->account ? d_ptr->account->itemsSent() : 0;
}

// Makes the account if there is none yet. Unlike sync(), it makes none without a manager.
VelBookmarkSync *VelQuickBookmarkSync::account() const
{
    return d_ptr->manager ? d_ptr->ensureAccount() : nullptr;
}

void VelQuickBookmarkSync::sync()
{
    d_ptr->ensureAccount()->sync();
}

// The flags are set along with the password so that a later rebuild hands over this one and does
// not read the keychain.
void VelQuickBookmarkSync::setPassword(const QString &password)
{
    Q_D(VelQuickBookmarkSync);
    d->password = password;
    d->passwordGiven = true;
    d->passwordFromKeychain = false;
    if (d->account)
        d->account->setPassword(password);
    d->setHavePassword(true);
}

void VelQuickBookmarkSync::readPasswordFromKeychain()
{
    Q_D(VelQuickBookmarkSync);
    d->passwordFromKeychain = true;
    // The password held so far is forgotten, or the next rebuild would give it to the new account
    // as well.
    d->passwordGiven = false;
    d->password.clear();
    d->ensureAccount()->readPasswordFromKeychain();
}

void VelQuickBookmarkSync::writePasswordToKeychain(const QString &password)
{
    Q_D(VelQuickBookmarkSync);
    // Stored before ensureAccount(), since that may make the account, which then starts with this
    // password. hasPassword turns true without waiting for the keychain job.
    d->password = password;
    d->passwordGiven = true;
    d->passwordFromKeychain = false;
    d->ensureAccount()->writePasswordToKeychain(password);
    d->setHavePassword(true);
}
