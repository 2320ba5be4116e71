<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelDemoScreenshot</name>
    <message>
        <source>The bookmarks menu could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelDemoSession</name>
    <message>
        <source>Your bookmarks may not be kept. Further errors of this session are not shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelDemoWindow</name>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type an address and press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to &quot;%2&quot;.</source>
        <comment>@info:status bookmark title, folder</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VelBookmarks Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small tabbed host that shows the bookmark library at work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the bookmark file &lt;file&gt; instead of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the bookmarks menu and a folder, save a picture of the window to &lt;file&gt; (PNG) and quit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
