<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>VelBookmarks Quick Demo</source>
        <translation>VelBookmarks Quick 데모</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>북마크(&amp;B)</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>모음</translation>
    </message>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>이 데모는 네트워크에서 페이지를 가져오지 않습니다. 이 주소의 페이지가 여기에 표시됩니다:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A small Qt Quick host that shows the bookmark module at work.</source>
        <translation>북마크 모듈이 동작하는 모습을 보여 주는 작은 Qt Quick 프로그램입니다.</translation>
    </message>
    <message>
        <source>Use the bookmark file &lt;file&gt; instead of %1.</source>
        <translation>%1 대신 북마크 파일 &lt;파일&gt;을 사용합니다.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Open the bookmarks menu and a folder, save a picture of the window to &lt;file&gt; (PNG) and quit.</source>
        <translation>북마크 메뉴와 폴더를 열고, 창의 그림을 &lt;파일&gt;(PNG)로 저장한 뒤 끝냅니다.</translation>
    </message>
    <message>
        <source>the window could not be grabbed</source>
        <translation>창을 캡처할 수 없음</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>그림을 쓸 수 없음</translation>
    </message>
</context>
</TS>
