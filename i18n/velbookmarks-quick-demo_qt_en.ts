<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>VelBookmarks Quick Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A small Qt Quick host that shows the bookmark module at work.</source>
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
    <message>
        <source>the window could not be grabbed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
