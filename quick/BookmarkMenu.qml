import QtQuick
import QtQuick.Controls
import VelBookmarks

// The bookmarks of one folder as a menu, with its folders as submenus and the
// bookmark commands, as the widgets' bookmark menu has them: the top-level
// menu lists add bookmark, bookmark tabs as folder, new folder and edit
// bookmarks above the bookmarks; a folder's menu lists its bookmarks, then
// open folder in tabs, add bookmark, bookmark tabs as folder and new folder.
// Commands that need an owner are left out without one.
//
// Entries are built when the menu is about to open and its folder changed
// since; a submenu is filled when it first opens.
Menu {
    id: folderMenu

    property BookmarkManager manager
    // The host's BookmarkOwner, or any object with its properties and signals; may be null.
    property var owner: null
    // The folder shown; "" is the root.
    property string folderAddress: ""
    // The top-level menu: commands first, and the editor command.
    property bool topLevel: true
    // Whether the commands are listed at all.
    property bool showCommands: true
    // The first item of the folder listed (a bar's overflow menu lists only the rest).
    property int firstEntry: 0
    // The most items listed; the rest are in a "More Bookmarks" submenu at
    // the end, so that a long folder stays on the screen and opens quickly.
    // 0: no bound.
    property int maximumEntries: 30
    // The entries must be built again before the menu is next shown.
    readonly property bool dirty: _dirty
    // The dialog that asks for a folder name while it is open, else null.
    readonly property Dialog nameDialog: _nameDialog
    // The right-click menu opened last on one of the entries while it is open, else null.
    readonly property Menu contextMenu: _contextMenu

    property bool _dirty: true
    property Dialog _nameDialog: null
    property Menu _contextMenu: null
    property var _submenuComponent: null

    // Builds the entries now if they are out of date, as opening the menu does.
    function ensureUpToDate() {
        folderModel.ensureUpToDate()
        if (_dirty)
            _rebuild()
    }

    // The commands, also for hosts that offer them elsewhere.
    function addBookmark() {
        if (!owner || !manager)
            return ""
        const title = owner.currentTitle
        const url = owner.currentUrl
        if (title === "" && url.toString() === "")
            return ""
        return manager.addBookmark(title, url, folderAddress)
    }
    function addTabsAsFolder(name) {
        if (!owner || !manager || !owner.hasTabs)
            return ""
        return manager.addTabsAsFolder(name, owner.tabs, folderAddress)
    }
    function newFolder(name) {
        if (!owner || !manager)
            return ""
        return manager.addFolder(name, folderAddress)
    }
    function openFolderInTabs() {
        if (owner && manager)
            owner.folderActivated(manager.folderUrls(folderAddress))
    }
    function editBookmarks() {
        return manager ? manager.editBookmarks() : false
    }
    function activate(url) {
        const modifiers = manager ? manager.keyboardModifiers() : Qt.NoModifier
        if (owner)
            owner.activated(url, modifiers)
        else
            Qt.openUrlExternally(url)
    }

    // The right-click menu on the entry of the item at @p address, at the pointer.
    function openContextMenu(address) {
        if (!manager)
            return null
        if (_contextMenu)
            _contextMenu.close()
        const context = contextMenuComponent.createObject(Overlay.overlay, {
            manager: manager, owner: owner, address: address, sourceMenu: folderMenu
        })
        context.closed.connect(function() {
            if (folderMenu._contextMenu === context)
                folderMenu._contextMenu = null
        })
        _contextMenu = context
        context.popup()
        return context
    }

    function _escaped(title) {
        // Titles never form a mnemonic.
        return title.replace(/&/g, "&&")
    }

    function _askName(title, done) {
        if (_nameDialog)
            _nameDialog.close()
        const dialog = nameDialogComponent.createObject(Overlay.overlay, { title: title })
        dialog.accepted.connect(function() { done(dialog.name) })
        dialog.closed.connect(function() {
            if (_nameDialog === dialog)
                _nameDialog = null
            dialog.destroy()
        })
        _nameDialog = dialog
        dialog.open()
    }

    function _clear() {
        while (count > 0) {
            if (menuAt(0)) {
                takeMenu(0).destroy()
            } else {
                takeItem(0).destroy()
            }
        }
    }

    // Entries and submenus are made with a parent: owned by the engine
    // alone, they could be collected while the menu shows them.
    function _addCommand(properties) {
        properties["icon.name"] = properties.iconName
        properties["icon.source"] = manager ? manager.fallbackIcon(properties.iconName) : ""
        delete properties.iconName
        addItem(commandComponent.createObject(contentItem, properties))
    }

    function _addCommands() {
        const offerAdd = owner !== null && owner.offerAddBookmark
        const tabs = owner !== null && owner.hasTabs
        if (!topLevel) {
            if (count > 0)
                addItem(separatorComponent.createObject(contentItem))
            if (tabs)
                _addCommand({ text: qsTranslate("VelBookmarkMenu", "Open Folder in Tabs", "@action:inmenu"),
                              iconName: "tab-new", command: openFolderInTabs })
        }
        if (offerAdd)
            _addCommand({ text: qsTranslate("VelStandardAction", "&Add Bookmark", "@action:inmenu"),
                          iconName: "bookmark-new", objectName: topLevel ? "add_bookmark" : "",
                          shortcutText: topLevel ? addBookmarkShortcut.nativeText : "",
                          command: addBookmark })
        if (offerAdd && tabs)
            _addCommand({ text: qsTranslate("VelBookmarkMenu", "Bookmark Tabs as Folder…", "@action:inmenu"),
                          iconName: "bookmark-new-list", objectName: topLevel ? "add_bookmarks_list" : "",
                          command: function() {
                              _askName(qsTranslate("VelBookmarkDialog", "Add Bookmarks", "@title:window"),
                                       addTabsAsFolder)
                          } })
        if (offerAdd)
            _addCommand({ text: qsTranslate("VelBookmarkMenu", "New Bookmark Folder…", "@action:inmenu"),
                          iconName: "folder-new", objectName: topLevel ? "new_bookmark_folder" : "",
                          command: function() {
                              _askName(qsTranslate("VelBookmarkDialog", "New Folder", "@title:window"), newFolder)
                          } })
        if (topLevel && (owner === null || owner.offerEditBookmark) && manager && manager.editorAvailable)
            _addCommand({ text: qsTranslate("VelStandardAction", "&Edit Bookmarks…", "@action:inmenu"),
                          iconName: "bookmarks-organize", objectName: "edit_bookmarks",
                          command: editBookmarks })
    }

    function _fill() {
        if (topLevel && showCommands && folderModel.count > firstEntry)
            addItem(separatorComponent.createObject(contentItem))
        const end = maximumEntries > 0 ? Math.min(folderModel.count, firstEntry + maximumEntries) : folderModel.count
        for (let row = firstEntry; row < end; ++row) {
            const entry = folderModel.get(row)
            if (entry.isSeparator) {
                addItem(separatorComponent.createObject(contentItem))
            } else if (entry.isFolder) {
                if (!_submenuComponent)
                    _submenuComponent = Qt.createComponent("BookmarkMenu.qml")
                addMenu(_submenuComponent.createObject(folderMenu, {
                    manager: manager, owner: owner, folderAddress: entry.address, topLevel: false,
                    title: _escaped(entry.title)
                }))
                const item = itemAt(count - 1)
                item.icon.name = entry.siteIcon.toString() === "" ? entry.iconName : ""
                item.icon.source = entry.iconSource
            } else {
                addItem(bookmarkComponent.createObject(contentItem, {
                    text: _escaped(entry.title), url: entry.url, address: entry.address,
                    "icon.name": entry.siteIcon.toString() === "" ? entry.iconName : "",
                    "icon.source": entry.iconSource
                }))
            }
        }
        if (end < folderModel.count) {
            if (!_submenuComponent)
                _submenuComponent = Qt.createComponent("BookmarkMenu.qml")
            addMenu(_submenuComponent.createObject(folderMenu, {
                manager: manager, owner: owner, folderAddress: folderAddress, topLevel: false,
                showCommands: false, firstEntry: end, maximumEntries: maximumEntries, objectName: "moreBookmarks",
                title: qsTranslate("VelBookmarkToolBar", "More Bookmarks", "@action:button the rest of a long bar")
            }))
        }
    }

    function _rebuild() {
        _dirty = false
        _clear()
        if (topLevel && showCommands)
            _addCommands()
        _fill()
        if (!topLevel && showCommands)
            _addCommands()
    }

    onAboutToShow: ensureUpToDate()

    // A click in another window never reaches this one, so the menu would
    // stay open behind it and the next click on its title would close it:
    // it closes when its window is no longer the active one, as the
    // platform's menus do.
    Connections {
        target: folderMenu.visible ? folderMenu.contentItem.Window.window : null
        function onActiveChanged() {
            if (!folderMenu.contentItem.Window.window.active)
                folderMenu.close()
        }
    }
    onManagerChanged: _dirty = true
    onOwnerChanged: _dirty = true
    onFirstEntryChanged: _dirty = true
    onShowCommandsChanged: _dirty = true

    // The top-level menu's add-bookmark command keeps the standard shortcut,
    // in the whole application, whether or not the menu is open.
    Shortcut {
        id: addBookmarkShortcut
        sequence: "Ctrl+B"
        context: Qt.ApplicationShortcut
        enabled: folderMenu.topLevel && folderMenu.showCommands && folderMenu.owner !== null && folderMenu.owner.offerAddBookmark
        onActivated: folderMenu.addBookmark()
    }

    BookmarkFolderModel {
        id: folderModel
        manager: folderMenu.manager
        folderAddress: folderMenu.folderAddress
        onRefreshed: folderMenu._dirty = true
    }

    // Folder entries: the submenus' items.
    delegate: MenuItem {
        id: folderEntry
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: folderEntry.openContextMenu()
        }
        Keys.onMenuPressed: openContextMenu()
        function openContextMenu() {
            // The rest of a long folder is no item of its own.
            if (!subMenu || subMenu.objectName === "moreBookmarks")
                return
            // The folder's own menu would cover the one asked for.
            subMenu.close()
            folderMenu.openContextMenu(subMenu.folderAddress)
        }
    }

    Component {
        id: bookmarkComponent
        MenuItem {
            id: bookmarkEntry
            property url url
            property string address
            onTriggered: folderMenu.activate(url)
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: folderMenu.openContextMenu(bookmarkEntry.address)
            }
            Keys.onMenuPressed: folderMenu.openContextMenu(address)
        }
    }
    Component {
        id: contextMenuComponent
        BookmarkContextMenu {}
    }
    Component {
        id: commandComponent
        MenuItem {
            id: commandEntry
            property var command
            // The key that runs the command from anywhere, shown at the right.
            property string shortcutText
            onTriggered: {
                const run = command
                run()
            }
            rightPadding: shortcutText === "" ? horizontalPadding : hint.implicitWidth + 2 * horizontalPadding
            implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                    implicitContentWidth + leftPadding + rightPadding)
            Label {
                id: hint
                objectName: "shortcutHint"
                anchors.right: parent.right
                anchors.rightMargin: commandEntry.horizontalPadding
                anchors.verticalCenter: parent.verticalCenter
                text: commandEntry.shortcutText
                visible: text !== ""
                opacity: 0.7
                color: commandEntry.highlighted ? commandEntry.palette.highlightedText : commandEntry.palette.windowText
            }
        }
    }
    Component {
        id: separatorComponent
        MenuSeparator {}
    }
    Component {
        id: nameDialogComponent
        BookmarkNameDialog {}
    }
}
