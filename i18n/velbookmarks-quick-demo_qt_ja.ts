<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>VelBookmarks Quick Demo</source>
        <translation>VelBookmarks Quick デモ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>ブックマーク(&amp;B)</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>このデモはネットワークからページを取得しません。このアドレスのページはここに表示されます:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A small Qt Quick host that shows the bookmark module at work.</source>
        <translation>ブックマークモジュールの動作を示す、小さな Qt Quick ホストプログラムです。</translation>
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
        <source>the window could not be grabbed</source>
        <translation>ウィンドウを取得できませんでした</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>画像を書き込めませんでした</translation>
    </message>
</context>
</TS>
