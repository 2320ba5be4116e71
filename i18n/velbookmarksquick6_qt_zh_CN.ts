<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>VelBookmarkDialog</name>
    <message>
        <source>Add Bookmarks</source>
        <comment>@title:window</comment>
        <translation>添加多个书签</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@title:window</comment>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>@label:textbox</comment>
        <translation>名称：</translation>
    </message>
</context>
<context>
    <name>VelBookmarkMenu</name>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>在标签页中打开文件夹</translation>
    </message>
    <message>
        <source>Bookmark Tabs as Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>将标签页存为书签文件夹…</translation>
    </message>
    <message>
        <source>New Bookmark Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>新建书签文件夹…</translation>
    </message>
</context>
<context>
    <name>VelQuickBookmarkManager</name>
    <message>
        <source>There is no bookmark at %1.</source>
        <comment>@info</comment>
        <translation>%1 处没有书签。</translation>
    </message>
    <message>
        <source>The root folder cannot be changed this way.</source>
        <comment>@info</comment>
        <translation>无法以这种方式更改根文件夹。</translation>
    </message>
    <message>
        <source>There is no bookmark folder at %1.</source>
        <comment>@info</comment>
        <translation>%1 处没有书签文件夹。</translation>
    </message>
    <message>
        <source>A bookmark needs a URL.</source>
        <comment>@info</comment>
        <translation>书签需要网址。</translation>
    </message>
    <message>
        <source>A separator has no title.</source>
        <comment>@info</comment>
        <translation>分隔符没有标题。</translation>
    </message>
    <message>
        <source>Only a bookmark has a URL.</source>
        <comment>@info</comment>
        <translation>只有书签才有网址。</translation>
    </message>
    <message>
        <source>A separator has no description.</source>
        <comment>@info</comment>
        <translation>分隔符没有描述。</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or into a folder inside it.</source>
        <comment>@info</comment>
        <translation>文件夹不能移动到其自身或其内部的文件夹中。</translation>
    </message>
</context>
<context>
    <name>VelStandardAction</name>
    <message>
        <source>&amp;Add Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>添加书签(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>编辑书签(&amp;E)…</translation>
    </message>
</context>
</TS>
