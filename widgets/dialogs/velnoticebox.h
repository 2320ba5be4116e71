#ifndef VELNOTICEBOX_H
#define VELNOTICEBOX_H

#include "velbookmarkswidgets_export.h"

#include <QString>

class QMessageBox;
class QWidget;

/**
 * @brief The message box in which a host shows a manager's notices
 * (VelBookmarkNotices::notice): that the tree does not show the file
 * exactly as it was, or that another program's edit was overridden.
 *
 * \code
 * connect(manager->notices(), &VelBookmarkNotices::notice, this, [this](const QString &message) {
 *     m_noticeBox = VelNoticeBox::show(this, windowTitle(), message, m_noticeBox);
 * });
 * \endcode
 */
class VELBOOKMARKSWIDGETS_EXPORT VelNoticeBox
{
public:
    /**
     * Opens a warning box with @p message as plain text, @p title and one OK
     * button over @p parent, without waiting for it (notices arrive inside
     * commands, which should return); while @p parent's window is not shown
     * yet, the box opens, centred over it, once it is. The box is named "noticeBox" and
     * deletes itself when closed. When @p previous (still there) has the
     * same text, nothing new is opened and @p previous is returned: the
     * manager tells each event once, and one box for it is enough.
     * @return the box showing @p message
     */
    static QMessageBox *show(QWidget *parent, const QString &title, const QString &message, QMessageBox *previous = nullptr);

    VelNoticeBox() = delete;
};

#endif
