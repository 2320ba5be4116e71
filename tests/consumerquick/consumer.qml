import QtQuick
import QtQuick.Controls
import VelBookmarks

Item {
    BookmarkManager {
        id: manager
        path: bookmarkFile
    }
    BookmarkOwner {
        id: owner
        currentTitle: "Page"
        currentUrl: "https://page.example/"
    }
    BookmarkMenu {
        id: menu
        manager: manager
        owner: owner
    }

    // The first command of the menu and the item added, as "command|title".
    function run() {
        if (manager.addFolder("From the consumer") !== "/0")
            return "addFolder failed: " + manager.errorString
        menu.ensureUpToDate()
        return menu.itemAt(0).text + "|" + manager.findByAddress("/0").title
    }
}
