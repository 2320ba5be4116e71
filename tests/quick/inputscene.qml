import QtQuick
import QtQuick.Controls
import VelBookmarks

// A host as the Qt Quick demo has it: the bookmarks in the menu bar and on
// the bar below it. The functions say where entries are on the screen, for
// the pointer of tst_quickinput.
ApplicationWindow {
    id: window

    required property string bookmarkFile
    readonly property alias menu: bookmarksMenu
    readonly property alias bar: bookmarkBar
    readonly property alias owner: owner

    width: 640
    height: 480
    visible: true
    title: "Bookmarks through the pointer"

    BookmarkManager {
        id: manager
        path: window.bookmarkFile
    }
    BookmarkOwner {
        id: owner
        currentTitle: "Page"
        currentUrl: "https://page.example/"
    }

    menuBar: MenuBar {
        id: menuBar
        BookmarkMenu {
            id: bookmarksMenu
            title: "Bookmarks"
            manager: manager
            owner: owner
        }
    }
    header: BookmarkBar {
        id: bookmarkBar
        manager: manager
        owner: owner
    }

    function _centre(item, x) {
        return item.mapToGlobal(x === undefined ? item.width / 2 : x, item.height / 2)
    }
    function titlePoint() {
        return _centre(menuBar.itemAt(0))
    }
    // The entry titled @p text of @p menu, or null.
    function entry(menu, text) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item && item.text === text)
                return item
        }
        return null
    }
    // Near the entry's start, so that a menu opened at the pointer covers
    // the entries below it.
    function entryPoint(menu, text) {
        const item = entry(menu, text)
        return item ? _centre(item, Math.min(24, item.width / 2)) : Qt.point(-1, -1)
    }
    function subMenu(menu, text) {
        const item = entry(menu, text)
        return item ? item.subMenu : null
    }
    function barButton(text) {
        for (let row = 0; row < bookmarkBar.model.count; ++row) {
            const button = bookmarkBar.entryAt(row)
            if (button && button.text === text)
                return button
        }
        return null
    }
    function barPoint(text) {
        const button = barButton(text)
        return button ? _centre(button) : Qt.point(-1, -1)
    }
    function isHighlighted(menu, text) {
        const item = entry(menu, text)
        return item !== null && item.highlighted
    }
}
