#ifndef VELEDITORINSTANCE_H
#define VELEDITORINSTANCE_H

#include <QObject>
#include <QString>

class QLocalServer;

/**
 * One editor window per bookmark file: an editor started on a file that
 * another editor of the same user already shows hands its request over to
 * that one, which raises its window, and exits.
 */
class VelEditorInstance : public QObject
{
    Q_OBJECT

public:
    explicit VelEditorInstance(const QString &file, QObject *parent = nullptr);
    ~VelEditorInstance() override;

    /// The local socket of editors on @p file; the same for every spelling of its path.
    static QString serverName(const QString &file);

    /**
     * Asks the editor already open on the file to come forward, positioned at
     * @p address when @p hasAddress; true when one took the request.
     */
    bool handOver(bool hasAddress, const QString &address) const;

    /// Takes the requests of editors started later on the file; false when another editor took the socket first.
    bool listen();

Q_SIGNALS:
    /// A later editor asked to bring this one forward.
    void activationRequested(bool hasAddress, const QString &address);

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};

#endif
