import QtQuick
import QtQuick.Window
import QtQuick.Controls
import VelBookmarks

// The toolbar folder's entries in a row: bookmarks open through the owner,
// folders open their menu, what does not fit goes to the overflow menu at
// the end, and entries can be dragged along the bar to reorder them (saved).
// The row follows the folder row by row: a burst of changes is applied once,
// and entries that stay keep their buttons.
ToolBar {
    id: bar

    property BookmarkManager manager
    // As for BookmarkMenu: the host's owner, may be null.
    property var owner: null
    // The folder shown; by default the manager's toolbar folder.
    property string folderAddress: manager ? manager.toolbarAddress : ""
    // The entries, one row per item of the folder.
    readonly property BookmarkFolderModel model: folderModel
    // How many entries do not fit and are in the overflow menu.
    readonly property int overflowCount: folderModel.count - _fitting
    // The menu of the folder entry opened last while it is open, else null.
    readonly property Menu openedMenu: _openedMenu
    // The right-click menu on an entry while it is open, else null.
    readonly property Menu contextMenu: _contextMenu

    property int _fitting: 0
    // Counts the folder model's updates; the entries read their rows again at each.
    property int _revision: 0
    // About the narrowest entry (an icon and padding; a separator may be less):
    // the bar never makes more entries than fit at that width.
    readonly property int _narrowest: 16
    readonly property int _mostShown: Math.ceil(Math.max(width, Screen.width) / _narrowest) + 1
    property Menu _openedMenu: null
    property Menu _contextMenu: null

    // The right-click menu on the entry of the item at @p address, at the pointer.
    function openContextMenu(address) {
        if (!manager)
            return null
        if (_contextMenu)
            _contextMenu.close()
        const context = contextMenuComponent.createObject(Overlay.overlay, {
            manager: manager, owner: owner, address: address
        })
        context.closed.connect(function() {
            if (bar._contextMenu === context)
                bar._contextMenu = null
        })
        _contextMenu = context
        context.popup()
        return context
    }

    // The button of the entry at @p row (null for a separator or no row).
    function entryAt(row) {
        const loader = entries.itemAt(row) as Loader
        return loader ? loader.item : null
    }

    // Opens the bookmark at @p url through the owner, or the desktop without one.
    function activate(url) {
        const modifiers = manager ? manager.keyboardModifiers() : Qt.NoModifier
        if (owner)
            owner.activated(url, modifiers)
        else
            Qt.openUrlExternally(url)
    }

    function _updateFitting() {
        const fitsIn = (limit) => {
            let fitting = 0
            while (fitting < Math.min(entries.count, folderModel.count)) {
                const loader = entries.itemAt(fitting)
                if (!loader || !loader.item || loader.x + loader.width > limit)
                    break
                ++fitting
            }
            return fitting
        }
        // Room for the overflow button only when something goes there.
        const all = fitsIn(area.width)
        _fitting = all === folderModel.count ? all : fitsIn(area.width - overflowButton.implicitWidth)
    }

    // Where a dragged entry lands: its position among the items before the move.
    function _dropPosition(row, centre) {
        let before = 0
        for (let i = 0; i < Math.min(entries.count, folderModel.count); ++i) {
            const other = entries.itemAt(i)
            if (i !== row && other && other.x + other.width / 2 < centre)
                ++before
        }
        return before < row ? before : before + 1
    }

    function _row(index, revision) {
        return folderModel.get(index)
    }

    function _titleText(title) {
        return title.replace(/&/g, "&&")
    }

    BookmarkFolderModel {
        id: folderModel
        manager: bar.manager
        folderAddress: bar.folderAddress
        onRefreshed: ++bar._revision
        onCountChanged: bar._updateFitting()
    }

    // The bar's one child, so its content: ids inside stay immediate.
    Item {
        anchors.fill: parent
        implicitHeight: Math.max(row.implicitHeight, overflowButton.implicitHeight)

        Item {
            id: area
            anchors.fill: parent
            clip: true
            onWidthChanged: bar._updateFitting()

            Row {
                id: row
                height: parent.height
                spacing: 2
                onPositioningComplete: bar._updateFitting()

                // As many entries as any width of the bar can show, not the
                // whole folder: a toolbar folder of thousands opens as fast as
                // one of tens. Their number follows the bar's room, not the
                // folder, so that entries stay while the folder changes; each
                // reads its row again after every update, and those past the
                // folder's end are empty.
                Repeater {
                    id: entries
                    model: bar._mostShown
                    onCountChanged: bar._updateFitting()

                    delegate: Loader {
                        id: entry
                        required property int index
                        readonly property var rowData: bar._row(index, bar._revision)
                        readonly property string title: rowData.title ?? ""
                        readonly property url url: rowData.url ?? ""
                        readonly property string address: rowData.address ?? ""
                        readonly property string iconName: rowData.iconName ?? ""
                        readonly property url iconSource: rowData.iconSource ?? ""
                        readonly property url siteIcon: rowData.siteIcon ?? ""
                        readonly property string description: rowData.description ?? ""
                        readonly property bool isFolder: rowData.isFolder ?? false
                        readonly property bool isSeparator: rowData.isSeparator ?? false
                        // Hidden, not removed, while in the overflow menu: the row keeps its layout.
                        readonly property bool fits: index < bar._fitting
                        opacity: fits || drag.active ? 1 : 0
                        // Drawn over the entries it passes.
                        z: drag.active ? 1 : 0
                        enabled: fits
                        height: row.height
                        sourceComponent: isSeparator ? separatorComponent : buttonComponent
                        active: index < folderModel.count

                        DragHandler {
                            id: drag
                            yAxis.enabled: false
                            onActiveChanged: {
                                if (active)
                                    return
                                const position = bar._dropPosition(entry.index, entry.x + entry.width / 2)
                                // Dropped where it was: nothing to save.
                                if (bar.manager && position !== entry.index && position !== entry.index + 1)
                                    bar.manager.move(entry.address, bar.folderAddress, position)
                                row.forceLayout()
                            }
                        }
                    }
                }
            }
        }

        ToolButton {
            id: overflowButton
            objectName: "overflowButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.overflowCount > 0
            text: "\u00bb"
            onClicked: {
                overflowMenu.ensureUpToDate()
                overflowMenu.popup(overflowButton, 0, overflowButton.height)
            }
        }
    }

    // The entries that do not fit, as a folder's menu without its commands.
    BookmarkMenu {
        id: overflowMenu
        objectName: "overflowMenu"
        manager: bar.manager
        owner: bar.owner
        folderAddress: bar.folderAddress
        topLevel: false
        showCommands: false
        firstEntry: bar._fitting
        onDirtyChanged: if (dirty) overflowAhead.restart()
    }
    // The "»" menu's entries are made ahead, once the bar has settled and
    // while the window is idle, so that the click shows them at once (as the
    // widgets' bar, whose overflow holds entries made with the bar).
    Timer {
        id: overflowAhead
        interval: 100
        onTriggered: {
            if (bar.overflowCount > 0 && overflowMenu.dirty && !overflowMenu.visible)
                overflowMenu.ensureUpToDate()
        }
    }
    onOverflowCountChanged: if (overflowCount > 0 && overflowMenu.dirty) overflowAhead.restart()

    Component {
        id: buttonComponent
        ToolButton {
            // The entry's Loader, with the row's roles.
            readonly property var entry: parent
            text: entry ? bar._titleText(entry.title) : ""
            // A site icon wins over the theme, which would win over a source.
            icon.name: entry && entry.siteIcon.toString() === "" ? entry.iconName : ""
            icon.source: entry ? entry.iconSource : ""
            display: AbstractButton.TextBesideIcon
            ToolTip.visible: hovered && entry !== null
            ToolTip.text: entry ? (entry.description !== "" ? entry.description
                                   : entry.isFolder ? entry.title : entry.url.toString()) : ""
            ToolTip.delay: 700
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: if (parent.entry) bar.openContextMenu(parent.entry.address)
            }
            Keys.onMenuPressed: if (entry) bar.openContextMenu(entry.address)
            onClicked: {
                if (!entry)
                    return
                if (entry.isFolder) {
                    const menu = folderMenuComponent.createObject(this, { folderAddress: entry.address })
                    menu.closed.connect(function() {
                        if (bar._openedMenu === menu)
                            bar._openedMenu = null
                        menu.destroy()
                    })
                    bar._openedMenu = menu
                    menu.popup(this, 0, height)
                } else {
                    bar.activate(entry.url)
                }
            }
        }
    }
    Component {
        id: separatorComponent
        ToolSeparator {}
    }
    Component {
        id: contextMenuComponent
        BookmarkContextMenu {}
    }
    Component {
        id: folderMenuComponent
        BookmarkMenu {
            manager: bar.manager
            owner: bar.owner
            topLevel: false
        }
    }
}
