<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>このデモはネットワークからページを取得しません。このアドレスのページはここに表示されます:</translation>
    </message>
    <message>
        <source>Open the %1 menu and pick an entry: it opens in this tab.</source>
        <translation>%1 メニューを開いて項目を選ぶと、このタブで開きます。</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Ctrl&lt;/b&gt; or use the middle mouse button to open it in a new tab, hold &lt;b&gt;Shift&lt;/b&gt; to open it in a new window.</source>
        <translation>&lt;b&gt;Ctrl&lt;/b&gt; を押しながら、またはマウスの中ボタンで新しいタブに、&lt;b&gt;Shift&lt;/b&gt; を押しながらで新しいウィンドウに開きます。</translation>
    </message>
    <message>
        <source>Use %1 at the end of a folder&apos;s menu.</source>
        <translation>フォルダーのメニューの末尾にある %1 を使います。</translation>
    </message>
    <message>
        <source>Type an address in the address line, then %1; the bookmark file on disk gains the page at once.</source>
        <translation>アドレス欄にアドレスを入力してから %1 を選ぶと、ディスク上のブックマークファイルにすぐページが加わります。</translation>
    </message>
    <message>
        <source>Right-click an entry for its context menu; %1 starts the bookmark editor when it is installed.</source>
        <translation>項目を右クリックするとコンテキストメニューが開きます。ブックマークエディターがインストールされていれば %1 で起動します。</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>@title the start page</comment>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>This small program shows the bookmark library at work in a host with tabs. It opens no web pages: a tab shows this page, a local HTML or text file, or a placeholder that names the address.</source>
        <translation>この小さなプログラムは、タブのあるホストでブックマークライブラリが動く様子を示します。Web ページは開きません。タブにはこのページ、ローカルの HTML またはテキストファイル、またはアドレスを示す代わりのページが表示されます。</translation>
    </message>
    <message>
        <source>Try this</source>
        <translation>試してみましょう</translation>
    </message>
    <message>
        <source>The toolbar under the address line shows the bookmarks toolbar folder.</source>
        <translation>アドレス欄の下のツールバーには、ブックマークツールバーのフォルダーが表示されます。</translation>
    </message>
</context>
<context>
    <name>VelDemoScreenshot</name>
    <message>
        <source>The bookmarks menu could not be opened.</source>
        <translation>ブックマークメニューを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>VelDemoSession</name>
    <message>
        <source>Your bookmarks may not be kept.</source>
        <translation>ブックマークが保存されない可能性があります。</translation>
    </message>
</context>
<context>
    <name>VelDemoWindow</name>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>Type an address and press Enter</source>
        <translation>アドレスを入力して Enter キーを押してください</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <translation>ブックマークツールバー</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>新しいタブ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>新しいウィンドウ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>タブを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>ブックマーク(&amp;B)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to &quot;%2&quot;.</source>
        <comment>@info:status bookmark title, folder</comment>
        <translation>「%1」を「%2」に追加しました。</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <comment>@info:status edits kept in memory that the file has not taken</comment>
        <translation>未保存</translation>
    </message>
    <message>
        <source>The last changes could not be written to the bookmark file. They are kept and saved as soon as the file can be written.</source>
        <comment>@info:tooltip</comment>
        <translation>最後の変更をブックマークファイルに書き込めませんでした。変更は保持され、ファイルに書き込めるようになり次第保存されます。</translation>
    </message>
    <message>
        <source>Synced</source>
        <comment>@info:status</comment>
        <translation>同期済み</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>@info:status</comment>
        <translation>同期しています…</translation>
    </message>
    <message>
        <source>Sync: offline</source>
        <comment>@info:status</comment>
        <translation>同期: オフライン</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <comment>@info:status</comment>
        <translation>同期に失敗しました</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VelBookmarks Demo</source>
        <translation>VelBookmarks デモ</translation>
    </message>
    <message>
        <source>A small tabbed host that shows the bookmark library at work.</source>
        <translation>ブックマークライブラリの動作を示す、タブ付きの小さなホストプログラムです。</translation>
    </message>
    <message>
        <source>Use the bookmark file &lt;file&gt; instead of %1.</source>
        <translation>%1 の代わりにブックマークファイル &lt;ファイル&gt; を使用します。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open the bookmarks menu and a folder, save a picture of the window to &lt;file&gt; (PNG) and quit.</source>
        <translation>ブックマークメニューとフォルダーを開き、ウィンドウの画像を &lt;ファイル&gt; (PNG) に保存して終了します。</translation>
    </message>
    <message>
        <source>Before showing, give every bookmarked web page its site icon, as if each had been opened once.</source>
        <translation>表示する前に、ブックマークされた各ウェブページにサイトのアイコンを付けます。それぞれを一度開いたかのように扱います。</translation>
    </message>
</context>
</TS>
