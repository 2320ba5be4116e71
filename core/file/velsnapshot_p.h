#ifndef VELSNAPSHOT_P_H
#define VELSNAPSHOT_P_H

#include <QByteArray>
#include <QString>

#include <memory>

/**
 * Bytes kept out of the process's memory: in a file of their own that has
 * no name, so nobody else can open or change it, and that goes with the
 * last copy of the snapshot. Made in the folder of the file the bytes belong
 * to, so on the same disk (a temporary folder may be memory); the system
 * keeps them in its cache while it has room.
 */
class VelSnapshot
{
public:
    /// Writes @p bytes into a new unnamed file in @p directory; a null snapshot when none can be made there.
    static VelSnapshot write(const QString &directory, const QByteArray &bytes);

    bool isNull() const { return !m_fd; }
    qint64 size() const { return m_size; }
    /// Reads the bytes back; false when that fails.
    bool read(QByteArray *bytes) const;

private:
    std::shared_ptr<const int> m_fd;
    qint64 m_size = 0;
};

#endif
