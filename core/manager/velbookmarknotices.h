#ifndef VELBOOKMARKNOTICES_H
#define VELBOOKMARKNOTICES_H

#include "velbookmarks_export.h"

#include <QObject>
#include <QString>

/**
 * @brief The channel on which a VelBookmarkManager tells the user that the
 * tree does not show its file exactly as it was.
 *
 * Each manager owns one, returned by VelBookmarkManager::notices(); it lives
 * and dies with the manager. It is a separate object so that the manager's
 * own signals and slot keep their fixed places in its meta-object.
 *
 * \code
 * connect(manager->notices(), &VelBookmarkNotices::notice, this, &Host::showNotice);
 * \endcode
 */
class VELBOOKMARKS_EXPORT VelBookmarkNotices : public QObject
{
    Q_OBJECT
public:
    explicit VelBookmarkNotices(QObject *parent = nullptr);
    ~VelBookmarkNotices() override;

Q_SIGNALS:
    /**
     * A damaged file was kept aside and its backup loaded, input was
     * refused, or a save merged a concurrent change and kept the other
     * version beside the file. @p message is translated, plain text for the
     * user, and says where the original was kept. Emitted once per event.
     */
    void notice(const QString &message);
};

#endif
