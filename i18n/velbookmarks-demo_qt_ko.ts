<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>VelDemoPage</name>
    <message>
        <source>This demo does not fetch pages from the network. The page at this address would be shown here:</source>
        <translation>이 데모는 네트워크에서 페이지를 가져오지 않습니다. 이 주소의 페이지가 여기에 표시됩니다:</translation>
    </message>
    <message>
        <source>Open the %1 menu and pick an entry: it opens in this tab.</source>
        <translation>%1 메뉴를 열고 항목을 고르면 이 탭에서 열립니다.</translation>
    </message>
    <message>
        <source>Hold &lt;b&gt;Ctrl&lt;/b&gt; or use the middle mouse button to open it in a new tab, hold &lt;b&gt;Shift&lt;/b&gt; to open it in a new window.</source>
        <translation>&lt;b&gt;Ctrl&lt;/b&gt; 키를 누른 채로 또는 마우스 가운데 버튼으로 새 탭에서 열고, &lt;b&gt;Shift&lt;/b&gt; 키를 누른 채로 새 창에서 엽니다.</translation>
    </message>
    <message>
        <source>Use %1 at the end of a folder&apos;s menu.</source>
        <translation>폴더 메뉴 끝에 있는 %1을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>Type an address in the address line, then %1; the bookmark file on disk gains the page at once.</source>
        <translation>주소 표시줄에 주소를 입력한 다음 %1을(를) 선택하면 디스크의 북마크 파일에 페이지가 바로 추가됩니다.</translation>
    </message>
    <message>
        <source>Right-click an entry for its context menu; %1 starts the bookmark editor when it is installed.</source>
        <translation>항목을 오른쪽 클릭하면 컨텍스트 메뉴가 열립니다. 북마크 편집기가 설치되어 있으면 %1(으)로 시작합니다.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>@title the start page</comment>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>This small program shows the bookmark library at work in a host with tabs. It opens no web pages: a tab shows this page, a local HTML or text file, or a placeholder that names the address.</source>
        <translation>이 작은 프로그램은 탭이 있는 호스트에서 북마크 라이브러리가 동작하는 모습을 보여 줍니다. 웹 페이지는 열지 않습니다. 탭에는 이 페이지, 로컬 HTML 또는 텍스트 파일, 또는 주소를 알려 주는 대체 페이지가 표시됩니다.</translation>
    </message>
    <message>
        <source>Try this</source>
        <translation>사용해 보기</translation>
    </message>
    <message>
        <source>The toolbar under the address line shows the bookmarks toolbar folder.</source>
        <translation>주소 표시줄 아래의 도구 모음에는 북마크 도구 모음 폴더가 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>VelDemoScreenshot</name>
    <message>
        <source>The bookmarks menu could not be opened.</source>
        <translation>북마크 메뉴를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VelDemoSession</name>
    <message>
        <source>Your bookmarks may not be kept.</source>
        <translation>북마크가 보존되지 않을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>VelDemoWindow</name>
    <message>
        <source>Navigation</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>Type an address and press Enter</source>
        <translation>주소를 입력하고 Enter 키를 누르십시오</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <translation>북마크 도구 모음</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>새 탭(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>새 창(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>탭 닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>북마크(&amp;B)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>북마크</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to &quot;%2&quot;.</source>
        <comment>@info:status bookmark title, folder</comment>
        <translation>&quot;%1&quot;을(를) &quot;%2&quot;에 추가했습니다.</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <comment>@info:status edits kept in memory that the file has not taken</comment>
        <translation>아직 저장되지 않음</translation>
    </message>
    <message>
        <source>The last changes could not be written to the bookmark file. They are kept and saved as soon as the file can be written.</source>
        <comment>@info:tooltip</comment>
        <translation>마지막 변경 사항을 북마크 파일에 쓸 수 없었습니다. 변경 사항은 유지되며 파일에 쓸 수 있게 되는 즉시 저장됩니다.</translation>
    </message>
    <message>
        <source>Synced</source>
        <comment>@info:status</comment>
        <translation>동기화됨</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <comment>@info:status</comment>
        <translation>동기화 중…</translation>
    </message>
    <message>
        <source>Sync: offline</source>
        <comment>@info:status</comment>
        <translation>동기화: 오프라인</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <comment>@info:status</comment>
        <translation>동기화 실패</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VelBookmarks Demo</source>
        <translation>VelBookmarks 데모</translation>
    </message>
    <message>
        <source>A small tabbed host that shows the bookmark library at work.</source>
        <translation>북마크 라이브러리가 동작하는 모습을 보여 주는 작은 탭 방식 프로그램입니다.</translation>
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
        <source>Before showing, give every bookmarked web page its site icon, as if each had been opened once.</source>
        <translation>표시하기 전에 북마크된 모든 웹 페이지에 사이트 아이콘을 지정합니다. 각 페이지를 한 번씩 연 것처럼 처리합니다.</translation>
    </message>
</context>
</TS>
