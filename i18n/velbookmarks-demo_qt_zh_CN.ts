<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>此演示程序不会从网络获取页面。此地址的页面将显示在这里：</translation>
    </message>
    <message>
        <source>Open the %1 menu and pick an entry: it opens in this tab.</source>
        <translation>打开 %1 菜单并选择一项：它会在此标签页中打开。</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Ctrl&lt;/b&gt; or use the middle mouse button to open it in a new tab, hold &lt;b&gt;Shift&lt;/b&gt; to open it in a new window.</source>
        <translation>按住 &lt;b&gt;Ctrl&lt;/b&gt; 或使用鼠标中键可在新标签页中打开，按住 &lt;b&gt;Shift&lt;/b&gt; 可在新窗口中打开。</translation>
    </message>
    <message>
        <source>Use %1 at the end of a folder&apos;s menu.</source>
        <translation>使用文件夹菜单末尾的 %1。</translation>
    </message>
    <message>
        <source>Type an address in the address line, then %1; the bookmark file on disk gains the page at once.</source>
        <translation>在地址栏中输入地址，然后选择 %1；磁盘上的书签文件会立即加入该页面。</translation>
    </message>
    <message>
        <source>Right-click an entry for its context menu; %1 starts the bookmark editor when it is installed.</source>
        <translation>右键单击某一项可打开其上下文菜单；若已安装书签编辑器，%1 会启动它。</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>@title the start page</comment>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>This small program shows the bookmark library at work in a host with tabs. It opens no web pages: a tab shows this page, a local HTML or text file, or a placeholder that names the address.</source>
        <translation>这个小程序展示书签库在带标签页的宿主程序中的工作方式。它不打开网页：标签页显示本页面、本地 HTML 或文本文件，或显示地址的占位页。</translation>
    </message>
    <message>
        <source>Try this</source>
        <translation>试试这些</translation>
    </message>
    <message>
        <source>The toolbar under the address line shows the bookmarks toolbar folder.</source>
        <translation>地址栏下方的工具栏显示书签工具栏文件夹。</translation>
    </message>
</context>
<context>
    <name>VelDemoScreenshot</name>
    <message>
        <source>The bookmarks menu could not be opened.</source>
        <translation>无法打开书签菜单。</translation>
    </message>
</context>
<context>
    <name>VelDemoSession</name>
    <message>
        <source>Your bookmarks may not be kept.</source>
        <translation>您的书签可能无法保存。</translation>
    </message>
</context>
<context>
    <name>VelDemoWindow</name>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Type an address and press Enter</source>
        <translation>输入网址后按回车键</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <translation>书签工具栏</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>新建标签页(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>新建窗口(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>关闭标签页(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>书签(&amp;B)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>书签</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to &quot;%2&quot;.</source>
        <comment>@info:status bookmark title, folder</comment>
        <translation>已将“%1”添加到“%2”。</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <comment>@info:status edits kept in memory that the file has not taken</comment>
        <translation>尚未保存</translation>
    </message>
    <message>
        <source>The last changes could not be written to the bookmark file. They are kept and saved as soon as the file can be written.</source>
        <comment>@info:tooltip</comment>
        <translation>最近的更改未能写入书签文件。这些更改会被保留，并在文件可写时立即保存。</translation>
    </message>
    <message>
        <source>Synced</source>
        <comment>@info:status</comment>
        <translation>已同步</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>@info:status</comment>
        <translation>正在同步…</translation>
    </message>
    <message>
        <source>Sync: offline</source>
        <comment>@info:status</comment>
        <translation>同步：离线</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <comment>@info:status</comment>
        <translation>同步失败</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VelBookmarks Demo</source>
        <translation>VelBookmarks 演示</translation>
    </message>
    <message>
        <source>A small tabbed host that shows the bookmark library at work.</source>
        <translation>一个带标签页的小程序，演示书签库的工作方式。</translation>
    </message>
    <message>
        <source>Use the bookmark file &lt;file&gt; instead of %1.</source>
        <translation>使用书签文件 &lt;文件&gt; 代替 %1。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open the bookmarks menu and a folder, save a picture of the window to &lt;file&gt; (PNG) and quit.</source>
        <translation>打开书签菜单和一个文件夹，将窗口截图保存为 &lt;文件&gt;（PNG）后退出。</translation>
    </message>
    <message>
        <source>Before showing, give every bookmarked web page its site icon, as if each had been opened once.</source>
        <translation>显示前，为每个已加书签的网页设置其网站图标，如同每个网页都已打开过一次。</translation>
    </message>
</context>
</TS>
