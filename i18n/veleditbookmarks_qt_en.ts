<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
        <source>With --import-html: leaves out the bookmarks whose location the bookmark file has already.</source>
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
        <source>--skip-duplicates goes with --import-html only.</source>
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
</context>
<context>
    <name>VelEditorProxyModel</name>
    <message>
        <source>Drop</source>
        <comment>@action:undo</comment>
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
</context>
</TS>
