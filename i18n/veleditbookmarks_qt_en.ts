<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>VelEditorBrowserImportDialog</name>
    <message>
        <source>&amp;Leave out bookmarks whose location is already in the collection</source>
        <comment>@option:check</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No browser profiles with bookmarks were found.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the bookmarks of this profile into a new folder at the end of the tree:</source>
        <comment>@label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>@title:column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>@title:column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store</source>
        <comment>@title:column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelEditorBrowserTransfer</name>
    <message>
        <source>There is no browser profile or store file %1; --list-browsers lists the profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a Chromium-family &quot;Bookmarks&quot; file nor a Firefox &quot;places.sqlite&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported the bookmarks of %1 into the folder &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The browser&apos;s own views, left out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks: %1, folders: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No browser profiles with bookmarks were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The browser&apos;s own folders, left out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was nothing to import from %1; nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelEditorCommandLine</name>
    <message>
        <source>Edits a bookmark file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows &lt;caption&gt; as the application part of the window title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hides the visit statistics of a web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects the item at &lt;address&gt;, such as /1/0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports the browser&apos;s bookmark file &lt;html&gt; into a new folder at the end of the bookmark file, prints what was imported and exits without opening a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the whole bookmark file to &lt;html&gt; as a browser&apos;s bookmark file, prints what was written and exits without opening a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmark file to edit; the demo&apos;s by default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one bookmark file can be given, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--import-html and --export-html cannot be given together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs the bookmark file as the last argument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --import-html or --import-browser: leaves out the bookmarks whose location the bookmark file has already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the browser profiles found, with the ID, name, counts and store of each, and exits without opening a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports the bookmarks of a browser into a new folder at the end of the bookmark file and exits without opening a window. &lt;browser&gt; is an ID that --list-browsers shows, or the path of a store file: a Chromium-family &quot;Bookmarks&quot; file or a Firefox &quot;places.sqlite&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one of --import-html, --export-html, --list-browsers and --import-browser can be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--skip-duplicates goes with --import-html or --import-browser only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncs the bookmark file with the XBEL file at &lt;url&gt; on a WebDAV server, prints what came in and went out and exits without opening a window. The password is read from standard input, or else from the keychain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --sync: the user name on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sync cannot be given with another transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--user goes with --sync only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelEditorDocument</name>
    <message>
        <source>Rename</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Location</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Comment</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Bookmark</source>
        <comment>@item default title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Bookmark</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@item default title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Separator</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Address</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Last Visit</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Visit Count</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Duplicates</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Keyword and Tags</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelEditorDuplicatesDialog</name>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Bookmarks</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks that lead to the same page:</source>
        <comment>@label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>@title:column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Merge Each Group</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Checked</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bookmarks</source>
        <comment>@item:intable</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No two bookmarks lead to the same page.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelEditorFileCheck</name>
    <message>
        <source>The bookmark file %1 is damaged: its items nest deeper than %2 levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: it declares entities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: %2 at line %3, column %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelEditorHtmlTransfer</name>
    <message>
        <source>Could not read the bookmark file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no bookmark file at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 into the folder &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separators: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicates skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders nested too deeply, their items moved up: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported the bookmarks to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmarks read before that have been imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown character set &quot;%1&quot;: the file was read as UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported; the file is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelEditorKeywordsDialog</name>
    <message>
        <source>Keyword and Tags</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typed in a browser&apos;s address line</source>
        <comment>@info:placeholder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyword:</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <comment>@info:placeholder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelEditorProxyModel</name>
    <message>
        <source>Drop</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword: %1</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelEditorRestoreDialog</name>
    <message>
        <source>Restore Backup</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no dated backups of this file yet: one is kept on each day the bookmarks change, from the next day on.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all bookmarks by those of the end of this day (this can be undone):</source>
        <comment>@label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <comment>@title:column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@title:column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <comment>@title:column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged</source>
        <comment>@item:intable a backup that cannot be read</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelEditorSync</name>
    <message>
        <source>The sync of %1 with %2 did not complete: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1 with %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the password on standard input, or store it in the keychain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items that came in from the server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items that went out to the server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This editor was built without sync.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelEditorSyncDialog</name>
    <message>
        <source>&amp;Test Connection</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Account</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <comment>@info:placeholder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Server file:</source>
        <comment>@label:textbox address of the remote bookmark file</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole bookmark tree</source>
        <comment>@info what is synced</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced:</source>
        <comment>@label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected: the server holds the bookmark file.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected: the file does not exist yet; the first sync creates it.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not allow this user to read the file.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sends the file elsewhere; give the address it is at.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not be reached: %1</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow plain &amp;HTTP to other computers (the password is sent unencrypted)</source>
        <comment>@option:check</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain HTTP is only used for this computer; give an https address, or allow plain HTTP.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelEditorWindow</name>
    <message>
        <source>Bookmark Editor</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by name or location</source>
        <comment>@info:placeholder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmark file was changed elsewhere and has been read again.</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no bookmark at %1.</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Separator</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ort by Name</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter…</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>@title:menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>@title:menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>@title:menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark Folder Deletion</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark folder
&quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark Deletion</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark
&quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you wish to remove the %n selected items?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>@action:undo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by name.</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser bookmark files (*.html *.htm)</source>
        <comment>@item:inlistbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <comment>@item:inlistbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the bookmarks of &quot;%1&quot; into a new folder at the end of the tree?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leave out bookmarks whose location is already in the collection</source>
        <comment>@option:check</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmarks could not be imported.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmarks could not be exported.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 [read-only]</source>
        <comment>@title:window file name of a file that cannot be written</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bookmark file cannot be written here, so it is shown read-only.</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written here; it is opened read-only.</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from &amp;Browser…</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no location yet: it opens nothing until it has one.</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 [not saved]</source>
        <comment>@title:window file name of a file whose last changes could not be written</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync: offline</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync failed</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync &amp;Account…</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sync Now</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by &amp;Address</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Date A&amp;dded</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by &amp;Last Visit</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by &amp;Visit Count</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Backup…</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort Folder</source>
        <comment>@title:menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by address.</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by the date added, oldest first.</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by the last visit, most recent first.</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by visits, most visited first.</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored the backup; Undo takes it back.</source>
        <comment>@info:status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Dup&amp;licates…</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyword and Tags…</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
