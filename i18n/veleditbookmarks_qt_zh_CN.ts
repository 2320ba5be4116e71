<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>VelEditorBrowserImportDialog</name>
    <message>
        <source>&amp;Leave out bookmarks whose location is already in the collection</source>
        <comment>@option:check</comment>
        <translation>跳过网址已在收藏中的书签(&amp;L)</translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <comment>@title:window</comment>
        <translation>从浏览器导入</translation>
    </message>
    <message>
        <source>No browser profiles with bookmarks were found.</source>
        <comment>@info</comment>
        <translation>未找到含有书签的浏览器配置文件。</translation>
    </message>
    <message>
        <source>Import the bookmarks of this profile into a new folder at the end of the tree:</source>
        <comment>@label</comment>
        <translation>将此配置文件的书签导入到树末尾的新文件夹中：</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>@title:column</comment>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>@title:column</comment>
        <translation>内容</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>@title:column</comment>
        <translation>存储</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>@action:button</comment>
        <translation>导入(&amp;I)</translation>
    </message>
</context>
<context>
    <name>VelEditorBrowserTransfer</name>
    <message>
        <source>There is no browser profile or store file %1; --list-browsers lists the profiles.</source>
        <translation>没有浏览器配置文件或存储文件 %1；--list-browsers 会列出配置文件。</translation>
    </message>
    <message>
        <source>%1 is neither a Chromium-family &quot;Bookmarks&quot; file nor a Firefox &quot;places.sqlite&quot;.</source>
        <translation>%1 既不是 Chromium 系列的“Bookmarks”文件，也不是 Firefox 的“places.sqlite”。</translation>
    </message>
    <message>
        <source>Imported the bookmarks of %1 into the folder &quot;%2&quot;.</source>
        <translation>已将 %1 的书签导入到文件夹“%2”。</translation>
    </message>
    <message>
        <source>The browser&apos;s own views, left out: %1</source>
        <translation>浏览器自身的视图，已跳过：%1</translation>
    </message>
    <message>
        <source>The store cannot be read.</source>
        <translation>无法读取存储。</translation>
    </message>
    <message>
        <source>Bookmarks: %1, folders: %2</source>
        <translation>书签：%1，文件夹：%2</translation>
    </message>
    <message>
        <source>No browser profiles with bookmarks were found.</source>
        <translation>未找到含有书签的浏览器配置文件。</translation>
    </message>
    <message>
        <source>The browser&apos;s own folders, left out: %1</source>
        <translation>浏览器自身的文件夹，已略过：%1</translation>
    </message>
    <message>
        <source>There was nothing to import from %1; nothing was added.</source>
        <translation>%1 中没有可导入的内容；未添加任何内容。</translation>
    </message>
</context>
<context>
    <name>VelEditorCommandLine</name>
    <message>
        <source>Edits a bookmark file.</source>
        <translation>编辑书签文件。</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Shows &lt;caption&gt; as the application part of the window title.</source>
        <translation>将 &lt;caption&gt; 显示为窗口标题中的应用程序部分。</translation>
    </message>
    <message>
        <source>Hides the visit statistics of a web browser.</source>
        <translation>隐藏网页浏览器的访问统计。</translation>
    </message>
    <message>
        <source>Selects the item at &lt;address&gt;, such as /1/0.</source>
        <translation>选中位于 &lt;address&gt; 的项目，例如 /1/0。</translation>
    </message>
    <message>
        <source>Imports the browser&apos;s bookmark file &lt;html&gt; into a new folder at the end of the bookmark file, prints what was imported and exits without opening a window.</source>
        <translation>将浏览器的书签文件 &lt;html&gt; 导入到书签文件末尾的新文件夹中，输出导入的内容，然后不打开窗口直接退出。</translation>
    </message>
    <message>
        <source>Writes the whole bookmark file to &lt;html&gt; as a browser&apos;s bookmark file, prints what was written and exits without opening a window.</source>
        <translation>将整个书签文件以浏览器书签文件格式写入 &lt;html&gt;，输出写入的内容，然后不打开窗口直接退出。</translation>
    </message>
    <message>
        <source>The bookmark file to edit; the demo&apos;s by default.</source>
        <translation>要编辑的书签文件；默认为演示程序的书签文件。</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>运行“%1 --help”以获取更多信息。</translation>
    </message>
    <message>
        <source>Only one bookmark file can be given, not %1.</source>
        <translation>只能指定一个书签文件，而不是 %1 个。</translation>
    </message>
    <message>
        <source>--import-html and --export-html cannot be given together.</source>
        <translation>--import-html 和 --export-html 不能同时使用。</translation>
    </message>
    <message>
        <source>%1 needs the bookmark file as the last argument.</source>
        <translation>%1 需要将书签文件作为最后一个参数。</translation>
    </message>
    <message>
        <source>With --import-html or --import-browser: leaves out the bookmarks whose location the bookmark file has already.</source>
        <translation>与 --import-html 或 --import-browser 一起使用：跳过网址已在书签文件中的书签。</translation>
    </message>
    <message>
        <source>Lists the browser profiles found, with the ID, name, counts and store of each, and exits without opening a window.</source>
        <translation>列出找到的浏览器配置文件及其 ID、名称、数量和存储，然后不打开窗口直接退出。</translation>
    </message>
    <message>
        <source>Imports the bookmarks of a browser into a new folder at the end of the bookmark file and exits without opening a window. &lt;browser&gt; is an ID that --list-browsers shows, or the path of a store file: a Chromium-family &quot;Bookmarks&quot; file or a Firefox &quot;places.sqlite&quot;.</source>
        <translation>将某个浏览器的书签导入到书签文件末尾的新文件夹中，然后不打开窗口直接退出。&lt;browser&gt; 是 --list-browsers 显示的 ID，或存储文件的路径：Chromium 系列的“Bookmarks”文件或 Firefox 的“places.sqlite”。</translation>
    </message>
    <message>
        <source>Only one of --import-html, --export-html, --list-browsers and --import-browser can be given.</source>
        <translation>--import-html、--export-html、--list-browsers 和 --import-browser 只能指定其中一个。</translation>
    </message>
    <message>
        <source>--skip-duplicates goes with --import-html or --import-browser only.</source>
        <translation>--skip-duplicates 只能与 --import-html 或 --import-browser 一起使用。</translation>
    </message>
    <message>
        <source>Syncs the bookmark file with the XBEL file at &lt;url&gt; on a WebDAV server, prints what came in and went out and exits without opening a window. The password is read from standard input, or else from the keychain.</source>
        <translation>将书签文件与 WebDAV 服务器上 &lt;url&gt; 处的 XBEL 文件同步，输出收到和发出的内容，然后不打开窗口直接退出。密码从标准输入读取，否则从钥匙串读取。</translation>
    </message>
    <message>
        <source>With --sync: the user name on the server.</source>
        <translation>与 --sync 一起使用：服务器上的用户名。</translation>
    </message>
    <message>
        <source>--sync cannot be given with another transfer.</source>
        <translation>--sync 不能与其他传输同时指定。</translation>
    </message>
    <message>
        <source>--user goes with --sync only.</source>
        <translation>--user 只能与 --sync 一起使用。</translation>
    </message>
</context>
<context>
    <name>VelEditorDocument</name>
    <message>
        <source>Rename</source>
        <comment>@action:undo</comment>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Change Location</source>
        <comment>@action:undo</comment>
        <translation>更改网址</translation>
    </message>
    <message>
        <source>Change Comment</source>
        <comment>@action:undo</comment>
        <translation>更改备注</translation>
    </message>
    <message>
        <source>New Bookmark</source>
        <comment>@item default title</comment>
        <translation>新书签</translation>
    </message>
    <message>
        <source>New Bookmark</source>
        <comment>@action:undo</comment>
        <translation>新建书签</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@item default title</comment>
        <translation>新文件夹</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@action:undo</comment>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>New Separator</source>
        <comment>@action:undo</comment>
        <translation>新建分隔符</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>@action:undo</comment>
        <translation>移动</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <comment>@action:undo</comment>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <comment>@action:undo</comment>
        <translation>导入书签</translation>
    </message>
    <message>
        <source>Sort by Address</source>
        <comment>@action:undo</comment>
        <translation>按地址排序</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <comment>@action:undo</comment>
        <translation>按添加日期排序</translation>
    </message>
    <message>
        <source>Sort by Last Visit</source>
        <comment>@action:undo</comment>
        <translation>按上次访问排序</translation>
    </message>
    <message>
        <source>Sort by Visit Count</source>
        <comment>@action:undo</comment>
        <translation>按访问次数排序</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <comment>@action:undo</comment>
        <translation>恢复备份</translation>
    </message>
    <message>
        <source>Merge Duplicates</source>
        <comment>@action:undo</comment>
        <translation>合并重复项</translation>
    </message>
    <message>
        <source>Change Keyword and Tags</source>
        <comment>@action:undo</comment>
        <translation>更改关键字和标签</translation>
    </message>
</context>
<context>
    <name>VelEditorDuplicatesDialog</name>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>书签</translation>
    </message>
    <message>
        <source>Duplicate Bookmarks</source>
        <comment>@title:window</comment>
        <translation>重复的书签</translation>
    </message>
    <message>
        <source>Bookmarks that lead to the same page:</source>
        <comment>@label</comment>
        <translation>指向同一页面的书签：</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation>名称</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>@title:column</comment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>&amp;Merge Each Group</source>
        <comment>@action:button</comment>
        <translation>合并每组(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Remove Checked</source>
        <comment>@action:button</comment>
        <translation>删除勾选项(&amp;R)</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmarks</source>
        <comment>@item:intable</comment>
        <translation>
            <numerusform>%n 个书签</numerusform>
        </translation>
    </message>
    <message>
        <source>No two bookmarks lead to the same page.</source>
        <comment>@info</comment>
        <translation>没有指向同一页面的书签。</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <comment>@action:undo</comment>
        <translation>删除重复项</translation>
    </message>
</context>
<context>
    <name>VelEditorFileCheck</name>
    <message>
        <source>The bookmark file %1 is damaged: its items nest deeper than %2 levels.</source>
        <translation>书签文件 %1 已损坏：其中的项目嵌套超过 %2 层。</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: it declares entities.</source>
        <translation>书签文件 %1 已损坏：其中声明了实体。</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: %2 at line %3, column %4.</source>
        <translation>书签文件 %1 已损坏：第 %3 行第 %4 列处%2。</translation>
    </message>
</context>
<context>
    <name>VelEditorHtmlTransfer</name>
    <message>
        <source>Could not read the bookmark file %1: %2</source>
        <translation>无法读取书签文件 %1：%2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>There is no bookmark file at %1.</source>
        <translation>%1 处没有书签文件。</translation>
    </message>
    <message>
        <source>Imported %1 into the folder &quot;%2&quot;.</source>
        <translation>已将 %1 导入到文件夹“%2”。</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>文件夹：%1</translation>
    </message>
    <message>
        <source>Bookmarks: %1</source>
        <translation>书签：%1</translation>
    </message>
    <message>
        <source>Separators: %1</source>
        <translation>分隔符：%1</translation>
    </message>
    <message>
        <source>Duplicates skipped: %1</source>
        <translation>跳过的重复项：%1</translation>
    </message>
    <message>
        <source>Folders nested too deeply, their items moved up: %1</source>
        <translation>嵌套过深、其项目已上移的文件夹：%1</translation>
    </message>
    <message>
        <source>Exported the bookmarks to %1.</source>
        <translation>已将书签导出到 %1。</translation>
    </message>
    <message>
        <source>The bookmarks read before that have been imported.</source>
        <translation>此前读取的书签已导入。</translation>
    </message>
    <message>
        <source>Unknown character set &quot;%1&quot;: the file was read as UTF-8.</source>
        <translation>未知字符集“%1”：已按 UTF-8 读取该文件。</translation>
    </message>
    <message>
        <source>Nothing was imported; the file is unchanged.</source>
        <translation>未导入任何内容；文件未更改。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>它大于 %1 MiB</translation>
    </message>
</context>
<context>
    <name>VelEditorKeywordsDialog</name>
    <message>
        <source>Keyword and Tags</source>
        <comment>@title:window</comment>
        <translation>关键字和标签</translation>
    </message>
    <message>
        <source>Typed in a browser&apos;s address line</source>
        <comment>@info:placeholder</comment>
        <translation>在浏览器地址栏中输入</translation>
    </message>
    <message>
        <source>&amp;Keyword:</source>
        <comment>@label:textbox</comment>
        <translation>关键字(&amp;K):</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <comment>@info:placeholder</comment>
        <translation>以逗号分隔</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <comment>@label:textbox</comment>
        <translation>标签(&amp;T):</translation>
    </message>
</context>
<context>
    <name>VelEditorProxyModel</name>
    <message>
        <source>Drop</source>
        <comment>@action:undo</comment>
        <translation>拖放</translation>
    </message>
    <message>
        <source>Keyword: %1</source>
        <comment>@info:tooltip</comment>
        <translation>关键字：%1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <comment>@info:tooltip</comment>
        <translation>标签：%1</translation>
    </message>
</context>
<context>
    <name>VelEditorRestoreDialog</name>
    <message>
        <source>Restore Backup</source>
        <comment>@title:window</comment>
        <translation>恢复备份</translation>
    </message>
    <message>
        <source>There are no dated backups of this file yet: one is kept on each day the bookmarks change, from the next day on.</source>
        <comment>@info</comment>
        <translation>此文件还没有按日期的备份：从第二天起，书签每有变化的一天都会保留一份。</translation>
    </message>
    <message>
        <source>Replace all bookmarks by those of the end of this day (this can be undone):</source>
        <comment>@label</comment>
        <translation>用这一天结束时的书签替换全部书签（可撤销）：</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>@title:column</comment>
        <translation>日期</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@title:column</comment>
        <translation>书签</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>@title:column</comment>
        <translation>大小</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>@action:button</comment>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>damaged</source>
        <comment>@item:intable a backup that cannot be read</comment>
        <translation>已损坏</translation>
    </message>
</context>
<context>
    <name>VelEditorSync</name>
    <message>
        <source>The sync of %1 with %2 did not complete: %3</source>
        <translation>%1 与 %2 的同步未完成：%3</translation>
    </message>
    <message>
        <source>Synced %1 with %2.</source>
        <translation>已将 %1 与 %2 同步。</translation>
    </message>
    <message>
        <source>Give the password on standard input, or store it in the keychain.</source>
        <translation>请通过标准输入提供密码，或将其保存在钥匙串中。</translation>
    </message>
    <message>
        <source>Items that came in from the server: %1</source>
        <translation>从服务器收到的项目：%1</translation>
    </message>
    <message>
        <source>Items that went out to the server: %1</source>
        <translation>发送到服务器的项目：%1</translation>
    </message>
    <message>
        <source>This editor was built without sync.</source>
        <translation>此编辑器构建时未包含同步功能。</translation>
    </message>
</context>
<context>
    <name>VelEditorSyncDialog</name>
    <message>
        <source>&amp;Test Connection</source>
        <comment>@action:button</comment>
        <translation>测试连接(&amp;T)</translation>
    </message>
    <message>
        <source>Sync Account</source>
        <comment>@title:window</comment>
        <translation>同步帐户</translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <comment>@info:placeholder</comment>
        <translation>保存在钥匙串中</translation>
    </message>
    <message>
        <source>&amp;Server file:</source>
        <comment>@label:textbox address of the remote bookmark file</comment>
        <translation>服务器文件(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <comment>@label:textbox</comment>
        <translation>用户名(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <comment>@label:textbox</comment>
        <translation>密码(&amp;P):</translation>
    </message>
    <message>
        <source>The whole bookmark tree</source>
        <comment>@info what is synced</comment>
        <translation>整个书签树</translation>
    </message>
    <message>
        <source>Synced:</source>
        <comment>@label</comment>
        <translation>同步内容:</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <comment>@info</comment>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Connected: the server holds the bookmark file.</source>
        <comment>@info</comment>
        <translation>已连接：服务器上有书签文件。</translation>
    </message>
    <message>
        <source>Connected: the file does not exist yet; the first sync creates it.</source>
        <comment>@info</comment>
        <translation>已连接：文件尚不存在；首次同步时会创建它。</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <comment>@info</comment>
        <translation>服务器拒绝了用户名或密码。</translation>
    </message>
    <message>
        <source>The server does not allow this user to read the file.</source>
        <comment>@info</comment>
        <translation>服务器不允许此用户读取该文件。</translation>
    </message>
    <message>
        <source>The server sends the file elsewhere; give the address it is at.</source>
        <comment>@info</comment>
        <translation>服务器将文件重定向到别处；请提供文件所在的地址。</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <comment>@info</comment>
        <translation>服务器返回错误 %1。</translation>
    </message>
    <message>
        <source>The server could not be reached: %1</source>
        <comment>@info</comment>
        <translation>无法连接服务器：%1</translation>
    </message>
    <message>
        <source>Allow plain &amp;HTTP to other computers (the password is sent unencrypted)</source>
        <comment>@option:check</comment>
        <translation>允许到其他计算机的未加密 HTTP(&amp;H)(密码将以明文发送)</translation>
    </message>
    <message>
        <source>Plain HTTP is only used for this computer; give an https address, or allow plain HTTP.</source>
        <comment>@info</comment>
        <translation>未加密的 HTTP 仅用于本机;请给出 https 地址,或允许未加密的 HTTP。</translation>
    </message>
</context>
<context>
    <name>VelEditorWindow</name>
    <message>
        <source>Bookmark Editor</source>
        <comment>@title:window</comment>
        <translation>书签编辑器</translation>
    </message>
    <message>
        <source>Filter by name or location</source>
        <comment>@info:placeholder</comment>
        <translation>按名称或网址筛选</translation>
    </message>
    <message>
        <source>The bookmark file was changed elsewhere and has been read again.</source>
        <comment>@info:status</comment>
        <translation>书签文件已在别处更改，已重新读取。</translation>
    </message>
    <message>
        <source>There is no bookmark at %1.</source>
        <comment>@info:status</comment>
        <translation>%1 处没有书签。</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>@action:inmenu</comment>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <comment>@action:inmenu</comment>
        <translation>重做(&amp;D)</translation>
    </message>
    <message>
        <source>New &amp;Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>新建书签(&amp;B)</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <comment>@action:inmenu</comment>
        <translation>新建文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Separator</source>
        <comment>@action:inmenu</comment>
        <translation>新建分隔符(&amp;S)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>@action:inmenu</comment>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>@action:inmenu</comment>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>@action:inmenu</comment>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>@action:inmenu</comment>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <comment>@action:inmenu</comment>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>S&amp;ort by Name</source>
        <comment>@action:inmenu</comment>
        <translation>按名称排序(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Filter…</source>
        <comment>@action:inmenu</comment>
        <translation>筛选(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>导入书签(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>导出书签(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>@action:inmenu</comment>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>@title:menu</comment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>@title:menu</comment>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>@title:menu</comment>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <comment>@title:window</comment>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>Bookmark Folder Deletion</source>
        <comment>@title:window</comment>
        <translation>删除书签文件夹</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark folder
&quot;%1&quot;?</source>
        <translation>确定要移除书签文件夹
“%1”吗？</translation>
    </message>
    <message>
        <source>Bookmark Deletion</source>
        <comment>@title:window</comment>
        <translation>删除书签</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark
&quot;%1&quot;?</source>
        <translation>确定要移除书签
“%1”吗？</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you wish to remove the %n selected items?</source>
        <translation>
            <numerusform>确定要移除选中的 %n 个项目吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>@action:undo</comment>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cut</source>
        <comment>@action:undo</comment>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>@action:undo</comment>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by name.</source>
        <comment>@info:status</comment>
        <translation>已按名称对“%1”排序。</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>书签</translation>
    </message>
    <message>
        <source>Browser bookmark files (*.html *.htm)</source>
        <comment>@item:inlistbox</comment>
        <translation>浏览器书签文件 (*.html *.htm)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <comment>@item:inlistbox</comment>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <comment>@title:window</comment>
        <translation>导入书签</translation>
    </message>
    <message>
        <source>Import the bookmarks of &quot;%1&quot; into a new folder at the end of the tree?</source>
        <translation>要将“%1”中的书签导入到树末尾的新文件夹中吗？</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>@action:button</comment>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Leave out bookmarks whose location is already in the collection</source>
        <comment>@option:check</comment>
        <translation>跳过网址已在收藏中的书签(&amp;L)</translation>
    </message>
    <message>
        <source>The bookmarks could not be imported.</source>
        <comment>@info</comment>
        <translation>无法导入书签。</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <comment>@title:window</comment>
        <translation>导出书签</translation>
    </message>
    <message>
        <source>The bookmarks could not be exported.</source>
        <comment>@info</comment>
        <translation>无法导出书签。</translation>
    </message>
    <message>
        <source>%1 [read-only]</source>
        <comment>@title:window file name of a file that cannot be written</comment>
        <translation>%1 [只读]</translation>
    </message>
    <message>
        <source>Read-only</source>
        <comment>@info:status</comment>
        <translation>只读</translation>
    </message>
    <message>
        <source>This bookmark file cannot be written here, so it is shown read-only.</source>
        <comment>@info:tooltip</comment>
        <translation>此书签文件无法在此处写入，因此以只读方式显示。</translation>
    </message>
    <message>
        <source>%1 cannot be written here; it is opened read-only.</source>
        <comment>@info:status</comment>
        <translation>无法在此处写入 %1；已以只读方式打开。</translation>
    </message>
    <message>
        <source>Import from &amp;Browser…</source>
        <comment>@action:inmenu</comment>
        <translation>从浏览器导入(&amp;B)…</translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <comment>@title:window</comment>
        <translation>从浏览器导入</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no location yet: it opens nothing until it has one.</source>
        <comment>@info:status</comment>
        <translation>“%1”还没有位置：在设置位置之前它不会打开任何内容。</translation>
    </message>
    <message>
        <source>%1 [not saved]</source>
        <comment>@title:window file name of a file whose last changes could not be written</comment>
        <translation>%1 [未保存]</translation>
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
    <message>
        <source>Sync &amp;Account…</source>
        <comment>@action:inmenu</comment>
        <translation>同步帐户(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Sync Now</source>
        <comment>@action:inmenu</comment>
        <translation>立即同步(&amp;S)</translation>
    </message>
    <message>
        <source>Sort by &amp;Address</source>
        <comment>@action:inmenu</comment>
        <translation>按地址排序(&amp;A)</translation>
    </message>
    <message>
        <source>Sort by Date A&amp;dded</source>
        <comment>@action:inmenu</comment>
        <translation>按添加日期排序(&amp;D)</translation>
    </message>
    <message>
        <source>Sort by &amp;Last Visit</source>
        <comment>@action:inmenu</comment>
        <translation>按上次访问排序(&amp;L)</translation>
    </message>
    <message>
        <source>Sort by &amp;Visit Count</source>
        <comment>@action:inmenu</comment>
        <translation>按访问次数排序(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Restore Backup…</source>
        <comment>@action:inmenu</comment>
        <translation>恢复备份(&amp;R)…</translation>
    </message>
    <message>
        <source>&amp;Sort Folder</source>
        <comment>@title:menu</comment>
        <translation>排序文件夹(&amp;S)</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by address.</source>
        <comment>@info:status</comment>
        <translation>已按地址对“%1”排序。</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by the date added, oldest first.</source>
        <comment>@info:status</comment>
        <translation>已按添加日期对“%1”排序，最早的在前。</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by the last visit, most recent first.</source>
        <comment>@info:status</comment>
        <translation>已按上次访问对“%1”排序，最近的在前。</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by visits, most visited first.</source>
        <comment>@info:status</comment>
        <translation>已按访问次数对“%1”排序，访问最多的在前。</translation>
    </message>
    <message>
        <source>Restored the backup; Undo takes it back.</source>
        <comment>@info:status</comment>
        <translation>已恢复备份；“撤销”可将其撤回。</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <comment>@title:window</comment>
        <translation>恢复备份</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates…</source>
        <comment>@action:inmenu</comment>
        <translation>查找重复项(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;Keyword and Tags…</source>
        <comment>@action:inmenu</comment>
        <translation>关键字和标签(&amp;K)…</translation>
    </message>
</context>
</TS>
