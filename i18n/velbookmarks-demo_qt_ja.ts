<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>このデモはネットワークからページを取得しません。このアドレスのページはここに表示されます:</translation>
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
        <source>Your bookmarks may not be kept. Further errors of this session are not shown.</source>
        <translation>ブックマークが保存されない可能性があります。このセッションの以降のエラーは表示されません。</translation>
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
</context>
</TS>
