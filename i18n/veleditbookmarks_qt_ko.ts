<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>VelEditorBrowserImportDialog</name>
    <message>
        <source>&amp;Leave out bookmarks whose location is already in the collection</source>
        <comment>@option:check</comment>
        <translation>주소가 이미 모음에 있는 북마크 제외(&amp;L)</translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <comment>@title:window</comment>
        <translation>브라우저에서 가져오기</translation>
    </message>
    <message>
        <source>No browser profiles with bookmarks were found.</source>
        <comment>@info</comment>
        <translation>북마크가 있는 브라우저 프로필을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Import the bookmarks of this profile into a new folder at the end of the tree:</source>
        <comment>@label</comment>
        <translation>이 프로필의 북마크를 트리 끝의 새 폴더로 가져옵니다:</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>@title:column</comment>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>@title:column</comment>
        <translation>내용</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>@title:column</comment>
        <translation>저장소</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>@action:button</comment>
        <translation>가져오기(&amp;I)</translation>
    </message>
</context>
<context>
    <name>VelEditorBrowserTransfer</name>
    <message>
        <source>There is no browser profile or store file %1; --list-browsers lists the profiles.</source>
        <translation>브라우저 프로필이나 저장소 파일 %1이(가) 없습니다. --list-browsers로 프로필 목록을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 is neither a Chromium-family &quot;Bookmarks&quot; file nor a Firefox &quot;places.sqlite&quot;.</source>
        <translation>%1은(는) Chromium 계열의 &apos;Bookmarks&apos; 파일도 Firefox의 &apos;places.sqlite&apos;도 아닙니다.</translation>
    </message>
    <message>
        <source>Imported the bookmarks of %1 into the folder &quot;%2&quot;.</source>
        <translation>%1의 북마크를 폴더 &apos;%2&apos;(으)로 가져왔습니다.</translation>
    </message>
    <message>
        <source>The browser&apos;s own views, left out: %1</source>
        <translation>브라우저 자체 보기, 제외됨: %1</translation>
    </message>
    <message>
        <source>The store cannot be read.</source>
        <translation>저장소를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Bookmarks: %1, folders: %2</source>
        <translation>북마크: %1, 폴더: %2</translation>
    </message>
    <message>
        <source>No browser profiles with bookmarks were found.</source>
        <translation>북마크가 있는 브라우저 프로필을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>The browser&apos;s own folders, left out: %1</source>
        <translation>브라우저 자체 폴더, 제외됨: %1</translation>
    </message>
    <message>
        <source>There was nothing to import from %1; nothing was added.</source>
        <translation>%1에서 가져올 것이 없었습니다. 아무것도 추가하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>VelEditorCommandLine</name>
    <message>
        <source>Edits a bookmark file.</source>
        <translation>북마크 파일을 편집합니다.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>명령줄 옵션에 대한 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>버전 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>Shows &lt;caption&gt; as the application part of the window title.</source>
        <translation>&lt;caption&gt;을 창 제목의 프로그램 부분으로 표시합니다.</translation>
    </message>
    <message>
        <source>Hides the visit statistics of a web browser.</source>
        <translation>웹 브라우저의 방문 통계를 숨깁니다.</translation>
    </message>
    <message>
        <source>Selects the item at &lt;address&gt;, such as /1/0.</source>
        <translation>&lt;address&gt;에 있는 항목(예: /1/0)을 선택합니다.</translation>
    </message>
    <message>
        <source>Imports the browser&apos;s bookmark file &lt;html&gt; into a new folder at the end of the bookmark file, prints what was imported and exits without opening a window.</source>
        <translation>브라우저의 북마크 파일 &lt;html&gt;을 북마크 파일 끝의 새 폴더로 가져오고, 가져온 내용을 출력한 뒤 창을 열지 않고 끝냅니다.</translation>
    </message>
    <message>
        <source>Writes the whole bookmark file to &lt;html&gt; as a browser&apos;s bookmark file, prints what was written and exits without opening a window.</source>
        <translation>북마크 파일 전체를 브라우저 북마크 파일 형식으로 &lt;html&gt;에 쓰고, 쓴 내용을 출력한 뒤 창을 열지 않고 끝냅니다.</translation>
    </message>
    <message>
        <source>The bookmark file to edit; the demo&apos;s by default.</source>
        <translation>편집할 북마크 파일입니다. 지정하지 않으면 데모의 파일입니다.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>자세한 정보는 &apos;%1 --help&apos;를 실행하십시오.</translation>
    </message>
    <message>
        <source>Only one bookmark file can be given, not %1.</source>
        <translation>북마크 파일은 하나만 지정할 수 있습니다(%1개 지정됨).</translation>
    </message>
    <message>
        <source>--import-html and --export-html cannot be given together.</source>
        <translation>--import-html과 --export-html은 함께 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 needs the bookmark file as the last argument.</source>
        <translation>%1에는 마지막 인자로 북마크 파일이 필요합니다.</translation>
    </message>
    <message>
        <source>With --import-html or --import-browser: leaves out the bookmarks whose location the bookmark file has already.</source>
        <translation>--import-html 또는 --import-browser와 함께: 주소가 이미 북마크 파일에 있는 북마크는 제외합니다.</translation>
    </message>
    <message>
        <source>Lists the browser profiles found, with the ID, name, counts and store of each, and exits without opening a window.</source>
        <translation>찾은 브라우저 프로필을 각각의 ID, 이름, 개수, 저장소와 함께 나열하고 창을 열지 않고 끝냅니다.</translation>
    </message>
    <message>
        <source>Imports the bookmarks of a browser into a new folder at the end of the bookmark file and exits without opening a window. &lt;browser&gt; is an ID that --list-browsers shows, or the path of a store file: a Chromium-family &quot;Bookmarks&quot; file or a Firefox &quot;places.sqlite&quot;.</source>
        <translation>브라우저의 북마크를 북마크 파일 끝의 새 폴더로 가져오고 창을 열지 않고 끝냅니다. &lt;browser&gt;는 --list-browsers가 표시하는 ID이거나 저장소 파일의 경로(Chromium 계열의 &apos;Bookmarks&apos; 파일 또는 Firefox의 &apos;places.sqlite&apos;)입니다.</translation>
    </message>
    <message>
        <source>Only one of --import-html, --export-html, --list-browsers and --import-browser can be given.</source>
        <translation>--import-html, --export-html, --list-browsers, --import-browser 중 하나만 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>--skip-duplicates goes with --import-html or --import-browser only.</source>
        <translation>--skip-duplicates는 --import-html 또는 --import-browser와 함께만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Syncs the bookmark file with the XBEL file at &lt;url&gt; on a WebDAV server, prints what came in and went out and exits without opening a window. The password is read from standard input, or else from the keychain.</source>
        <translation>북마크 파일을 WebDAV 서버의 &lt;url&gt;에 있는 XBEL 파일과 동기화하고, 들어온 것과 나간 것을 출력한 뒤 창을 열지 않고 끝냅니다. 암호는 표준 입력에서, 없으면 키체인에서 읽습니다.</translation>
    </message>
    <message>
        <source>With --sync: the user name on the server.</source>
        <translation>--sync와 함께: 서버의 사용자 이름.</translation>
    </message>
    <message>
        <source>--sync cannot be given with another transfer.</source>
        <translation>--sync는 다른 전송과 함께 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>--user goes with --sync only.</source>
        <translation>--user는 --sync와 함께만 쓸 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>VelEditorDocument</name>
    <message>
        <source>Rename</source>
        <comment>@action:undo</comment>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Change Location</source>
        <comment>@action:undo</comment>
        <translation>주소 변경</translation>
    </message>
    <message>
        <source>Change Comment</source>
        <comment>@action:undo</comment>
        <translation>설명 변경</translation>
    </message>
    <message>
        <source>New Bookmark</source>
        <comment>@item default title</comment>
        <translation>새 북마크</translation>
    </message>
    <message>
        <source>New Bookmark</source>
        <comment>@action:undo</comment>
        <translation>새 북마크</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@item default title</comment>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@action:undo</comment>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>New Separator</source>
        <comment>@action:undo</comment>
        <translation>새 구분선</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>@action:undo</comment>
        <translation>이동</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <comment>@action:undo</comment>
        <translation>이름순 정렬</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <comment>@action:undo</comment>
        <translation>북마크 가져오기</translation>
    </message>
    <message>
        <source>Sort by Address</source>
        <comment>@action:undo</comment>
        <translation>주소순 정렬</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <comment>@action:undo</comment>
        <translation>추가한 날짜순 정렬</translation>
    </message>
    <message>
        <source>Sort by Last Visit</source>
        <comment>@action:undo</comment>
        <translation>마지막 방문순 정렬</translation>
    </message>
    <message>
        <source>Sort by Visit Count</source>
        <comment>@action:undo</comment>
        <translation>방문 횟수순 정렬</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <comment>@action:undo</comment>
        <translation>백업 복원</translation>
    </message>
    <message>
        <source>Merge Duplicates</source>
        <comment>@action:undo</comment>
        <translation>중복 병합</translation>
    </message>
    <message>
        <source>Change Keyword and Tags</source>
        <comment>@action:undo</comment>
        <translation>키워드와 태그 변경</translation>
    </message>
</context>
<context>
    <name>VelEditorDuplicatesDialog</name>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>북마크</translation>
    </message>
    <message>
        <source>Duplicate Bookmarks</source>
        <comment>@title:window</comment>
        <translation>중복된 북마크</translation>
    </message>
    <message>
        <source>Bookmarks that lead to the same page:</source>
        <comment>@label</comment>
        <translation>같은 페이지로 이어지는 북마크:</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>@title:column</comment>
        <translation>폴더</translation>
    </message>
    <message>
        <source>&amp;Merge Each Group</source>
        <comment>@action:button</comment>
        <translation>각 그룹 병합(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Remove Checked</source>
        <comment>@action:button</comment>
        <translation>선택한 항목 제거(&amp;R)</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmarks</source>
        <comment>@item:intable</comment>
        <translation>
            <numerusform>북마크 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>No two bookmarks lead to the same page.</source>
        <comment>@info</comment>
        <translation>같은 페이지로 이어지는 북마크가 없습니다.</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <comment>@action:undo</comment>
        <translation>중복 제거</translation>
    </message>
</context>
<context>
    <name>VelEditorFileCheck</name>
    <message>
        <source>The bookmark file %1 is damaged: its items nest deeper than %2 levels.</source>
        <translation>북마크 파일 %1이(가) 손상되었습니다: 항목이 %2단계보다 깊게 중첩되어 있습니다.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: it declares entities.</source>
        <translation>북마크 파일 %1이(가) 손상되었습니다: 엔티티를 선언합니다.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged: %2 at line %3, column %4.</source>
        <translation>북마크 파일 %1이(가) 손상되었습니다: %3번째 줄, %4번째 열에서 %2.</translation>
    </message>
</context>
<context>
    <name>VelEditorHtmlTransfer</name>
    <message>
        <source>Could not read the bookmark file %1: %2</source>
        <translation>북마크 파일 %1을(를) 읽을 수 없음: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>There is no bookmark file at %1.</source>
        <translation>%1에 북마크 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Imported %1 into the folder &quot;%2&quot;.</source>
        <translation>%1을(를) 폴더 &apos;%2&apos;(으)로 가져왔습니다.</translation>
    </message>
    <message>
        <source>Folders: %1</source>
        <translation>폴더: %1</translation>
    </message>
    <message>
        <source>Bookmarks: %1</source>
        <translation>북마크: %1</translation>
    </message>
    <message>
        <source>Separators: %1</source>
        <translation>구분선: %1</translation>
    </message>
    <message>
        <source>Duplicates skipped: %1</source>
        <translation>건너뛴 중복 항목: %1</translation>
    </message>
    <message>
        <source>Folders nested too deeply, their items moved up: %1</source>
        <translation>너무 깊이 중첩되어 항목을 위로 옮긴 폴더: %1</translation>
    </message>
    <message>
        <source>Exported the bookmarks to %1.</source>
        <translation>북마크를 %1(으)로 내보냈습니다.</translation>
    </message>
    <message>
        <source>The bookmarks read before that have been imported.</source>
        <translation>그 전까지 읽은 북마크를 가져왔습니다.</translation>
    </message>
    <message>
        <source>Unknown character set &quot;%1&quot;: the file was read as UTF-8.</source>
        <translation>알 수 없는 문자 집합 &apos;%1&apos;: 파일을 UTF-8로 읽었습니다.</translation>
    </message>
    <message>
        <source>Nothing was imported; the file is unchanged.</source>
        <translation>아무것도 가져오지 않았습니다. 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>%1 MiB보다 큽니다</translation>
    </message>
</context>
<context>
    <name>VelEditorKeywordsDialog</name>
    <message>
        <source>Keyword and Tags</source>
        <comment>@title:window</comment>
        <translation>키워드와 태그</translation>
    </message>
    <message>
        <source>Typed in a browser&apos;s address line</source>
        <comment>@info:placeholder</comment>
        <translation>브라우저 주소 표시줄에 입력합니다</translation>
    </message>
    <message>
        <source>&amp;Keyword:</source>
        <comment>@label:textbox</comment>
        <translation>키워드(&amp;K):</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <comment>@info:placeholder</comment>
        <translation>쉼표로 구분</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <comment>@label:textbox</comment>
        <translation>태그(&amp;T):</translation>
    </message>
</context>
<context>
    <name>VelEditorProxyModel</name>
    <message>
        <source>Drop</source>
        <comment>@action:undo</comment>
        <translation>놓기</translation>
    </message>
    <message>
        <source>Keyword: %1</source>
        <comment>@info:tooltip</comment>
        <translation>키워드: %1</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <comment>@info:tooltip</comment>
        <translation>태그: %1</translation>
    </message>
</context>
<context>
    <name>VelEditorRestoreDialog</name>
    <message>
        <source>Restore Backup</source>
        <comment>@title:window</comment>
        <translation>백업 복원</translation>
    </message>
    <message>
        <source>There are no dated backups of this file yet: one is kept on each day the bookmarks change, from the next day on.</source>
        <comment>@info</comment>
        <translation>이 파일의 날짜별 백업이 아직 없습니다. 다음 날부터 북마크가 바뀐 날마다 하나씩 보관됩니다.</translation>
    </message>
    <message>
        <source>Replace all bookmarks by those of the end of this day (this can be undone):</source>
        <comment>@label</comment>
        <translation>모든 북마크를 이 날 마지막 상태로 바꿉니다(실행 취소 가능):</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>@title:column</comment>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@title:column</comment>
        <translation>북마크</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>@title:column</comment>
        <translation>크기</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <comment>@action:button</comment>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>damaged</source>
        <comment>@item:intable a backup that cannot be read</comment>
        <translation>손상됨</translation>
    </message>
</context>
<context>
    <name>VelEditorSync</name>
    <message>
        <source>The sync of %1 with %2 did not complete: %3</source>
        <translation>%1과(와) %2의 동기화가 끝나지 않았습니다: %3</translation>
    </message>
    <message>
        <source>Synced %1 with %2.</source>
        <translation>%1을(를) %2과(와) 동기화했습니다.</translation>
    </message>
    <message>
        <source>Give the password on standard input, or store it in the keychain.</source>
        <translation>암호를 표준 입력으로 주거나 키체인에 저장하십시오.</translation>
    </message>
    <message>
        <source>Items that came in from the server: %1</source>
        <translation>서버에서 들어온 항목: %1</translation>
    </message>
    <message>
        <source>Items that went out to the server: %1</source>
        <translation>서버로 나간 항목: %1</translation>
    </message>
    <message>
        <source>This editor was built without sync.</source>
        <translation>이 편집기는 동기화 없이 빌드되었습니다.</translation>
    </message>
</context>
<context>
    <name>VelEditorSyncDialog</name>
    <message>
        <source>&amp;Test Connection</source>
        <comment>@action:button</comment>
        <translation>연결 테스트(&amp;T)</translation>
    </message>
    <message>
        <source>Sync Account</source>
        <comment>@title:window</comment>
        <translation>동기화 계정</translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <comment>@info:placeholder</comment>
        <translation>키체인에 보관됨</translation>
    </message>
    <message>
        <source>&amp;Server file:</source>
        <comment>@label:textbox address of the remote bookmark file</comment>
        <translation>서버 파일(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <comment>@label:textbox</comment>
        <translation>사용자 이름(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <comment>@label:textbox</comment>
        <translation>암호(&amp;P):</translation>
    </message>
    <message>
        <source>The whole bookmark tree</source>
        <comment>@info what is synced</comment>
        <translation>전체 책갈피 트리</translation>
    </message>
    <message>
        <source>Synced:</source>
        <comment>@label</comment>
        <translation>동기화 대상:</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <comment>@info</comment>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>Connected: the server holds the bookmark file.</source>
        <comment>@info</comment>
        <translation>연결됨: 서버에 책갈피 파일이 있습니다.</translation>
    </message>
    <message>
        <source>Connected: the file does not exist yet; the first sync creates it.</source>
        <comment>@info</comment>
        <translation>연결됨: 파일이 아직 없습니다. 첫 동기화에서 만들어집니다.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <comment>@info</comment>
        <translation>서버가 사용자 이름 또는 암호를 거부했습니다.</translation>
    </message>
    <message>
        <source>The server does not allow this user to read the file.</source>
        <comment>@info</comment>
        <translation>서버가 이 사용자의 파일 읽기를 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>The server sends the file elsewhere; give the address it is at.</source>
        <comment>@info</comment>
        <translation>서버가 파일을 다른 곳으로 보냅니다. 파일이 있는 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <comment>@info</comment>
        <translation>서버가 오류 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>The server could not be reached: %1</source>
        <comment>@info</comment>
        <translation>서버에 연결할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Allow plain &amp;HTTP to other computers (the password is sent unencrypted)</source>
        <comment>@option:check</comment>
        <translation>다른 컴퓨터로 암호화되지 않은 HTTP 허용(&amp;H) (암호가 암호화되지 않고 전송됨)</translation>
    </message>
    <message>
        <source>Plain HTTP is only used for this computer; give an https address, or allow plain HTTP.</source>
        <comment>@info</comment>
        <translation>암호화되지 않은 HTTP는 이 컴퓨터에만 사용됩니다. https 주소를 입력하거나 암호화되지 않은 HTTP를 허용하십시오.</translation>
    </message>
</context>
<context>
    <name>VelEditorWindow</name>
    <message>
        <source>Bookmark Editor</source>
        <comment>@title:window</comment>
        <translation>북마크 편집기</translation>
    </message>
    <message>
        <source>Filter by name or location</source>
        <comment>@info:placeholder</comment>
        <translation>이름이나 주소로 필터</translation>
    </message>
    <message>
        <source>The bookmark file was changed elsewhere and has been read again.</source>
        <comment>@info:status</comment>
        <translation>북마크 파일이 다른 곳에서 변경되어 다시 읽었습니다.</translation>
    </message>
    <message>
        <source>There is no bookmark at %1.</source>
        <comment>@info:status</comment>
        <translation>%1에 북마크가 없습니다.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>@action:inmenu</comment>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <comment>@action:inmenu</comment>
        <translation>다시 실행(&amp;D)</translation>
    </message>
    <message>
        <source>New &amp;Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>새 북마크(&amp;B)</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <comment>@action:inmenu</comment>
        <translation>새 폴더(&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Separator</source>
        <comment>@action:inmenu</comment>
        <translation>새 구분선(&amp;S)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>@action:inmenu</comment>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>@action:inmenu</comment>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>@action:inmenu</comment>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>@action:inmenu</comment>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <comment>@action:inmenu</comment>
        <translation>이름 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>S&amp;ort by Name</source>
        <comment>@action:inmenu</comment>
        <translation>이름순 정렬(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Filter…</source>
        <comment>@action:inmenu</comment>
        <translation>필터(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>북마크 가져오기(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Export Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>북마크 내보내기(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>@action:inmenu</comment>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>@title:menu</comment>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>@title:menu</comment>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>@title:menu</comment>
        <translation>삽입(&amp;I)</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <comment>@title:window</comment>
        <translation>주 도구 모음</translation>
    </message>
    <message>
        <source>Bookmark Folder Deletion</source>
        <comment>@title:window</comment>
        <translation>북마크 폴더 삭제</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark folder
&quot;%1&quot;?</source>
        <translation>북마크 폴더
&apos;%1&apos;을(를) 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Bookmark Deletion</source>
        <comment>@title:window</comment>
        <translation>북마크 삭제</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark
&quot;%1&quot;?</source>
        <translation>북마크
&apos;%1&apos;을(를) 제거하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you wish to remove the %n selected items?</source>
        <translation>
            <numerusform>선택한 항목 %n개를 제거하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>@action:undo</comment>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cut</source>
        <comment>@action:undo</comment>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>@action:undo</comment>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by name.</source>
        <comment>@info:status</comment>
        <translation>&apos;%1&apos;을(를) 이름순으로 정렬했습니다.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <comment>@item the root folder</comment>
        <translation>북마크</translation>
    </message>
    <message>
        <source>Browser bookmark files (*.html *.htm)</source>
        <comment>@item:inlistbox</comment>
        <translation>브라우저 북마크 파일 (*.html *.htm)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <comment>@item:inlistbox</comment>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <comment>@title:window</comment>
        <translation>북마크 가져오기</translation>
    </message>
    <message>
        <source>Import the bookmarks of &quot;%1&quot; into a new folder at the end of the tree?</source>
        <translation>&apos;%1&apos;의 북마크를 트리 끝의 새 폴더로 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>@action:button</comment>
        <translation>가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Leave out bookmarks whose location is already in the collection</source>
        <comment>@option:check</comment>
        <translation>주소가 이미 모음에 있는 북마크 제외(&amp;L)</translation>
    </message>
    <message>
        <source>The bookmarks could not be imported.</source>
        <comment>@info</comment>
        <translation>북마크를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <comment>@title:window</comment>
        <translation>북마크 내보내기</translation>
    </message>
    <message>
        <source>The bookmarks could not be exported.</source>
        <comment>@info</comment>
        <translation>북마크를 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 [read-only]</source>
        <comment>@title:window file name of a file that cannot be written</comment>
        <translation>%1 [읽기 전용]</translation>
    </message>
    <message>
        <source>Read-only</source>
        <comment>@info:status</comment>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>This bookmark file cannot be written here, so it is shown read-only.</source>
        <comment>@info:tooltip</comment>
        <translation>이 북마크 파일은 여기에 쓸 수 없으므로 읽기 전용으로 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 cannot be written here; it is opened read-only.</source>
        <comment>@info:status</comment>
        <translation>%1은(는) 여기에 쓸 수 없어 읽기 전용으로 열었습니다.</translation>
    </message>
    <message>
        <source>Import from &amp;Browser…</source>
        <comment>@action:inmenu</comment>
        <translation>브라우저에서 가져오기(&amp;B)…</translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <comment>@title:window</comment>
        <translation>브라우저에서 가져오기</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no location yet: it opens nothing until it has one.</source>
        <comment>@info:status</comment>
        <translation>&quot;%1&quot;에 아직 위치가 없습니다. 위치가 생길 때까지 아무것도 열지 않습니다.</translation>
    </message>
    <message>
        <source>%1 [not saved]</source>
        <comment>@title:window file name of a file whose last changes could not be written</comment>
        <translation>%1 [저장되지 않음]</translation>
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
    <message>
        <source>Sync &amp;Account…</source>
        <comment>@action:inmenu</comment>
        <translation>동기화 계정(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Sync Now</source>
        <comment>@action:inmenu</comment>
        <translation>지금 동기화(&amp;S)</translation>
    </message>
    <message>
        <source>Sort by &amp;Address</source>
        <comment>@action:inmenu</comment>
        <translation>주소순 정렬(&amp;A)</translation>
    </message>
    <message>
        <source>Sort by Date A&amp;dded</source>
        <comment>@action:inmenu</comment>
        <translation>추가한 날짜순 정렬(&amp;D)</translation>
    </message>
    <message>
        <source>Sort by &amp;Last Visit</source>
        <comment>@action:inmenu</comment>
        <translation>마지막 방문순 정렬(&amp;L)</translation>
    </message>
    <message>
        <source>Sort by &amp;Visit Count</source>
        <comment>@action:inmenu</comment>
        <translation>방문 횟수순 정렬(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Restore Backup…</source>
        <comment>@action:inmenu</comment>
        <translation>백업 복원(&amp;R)…</translation>
    </message>
    <message>
        <source>&amp;Sort Folder</source>
        <comment>@title:menu</comment>
        <translation>폴더 정렬(&amp;S)</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by address.</source>
        <comment>@info:status</comment>
        <translation>&quot;%1&quot;을(를) 주소순으로 정렬했습니다.</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by the date added, oldest first.</source>
        <comment>@info:status</comment>
        <translation>&quot;%1&quot;을(를) 추가한 날짜순으로 정렬했습니다(오래된 것 먼저).</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by the last visit, most recent first.</source>
        <comment>@info:status</comment>
        <translation>&quot;%1&quot;을(를) 마지막 방문순으로 정렬했습니다(최근 것 먼저).</translation>
    </message>
    <message>
        <source>Sorted &quot;%1&quot; by visits, most visited first.</source>
        <comment>@info:status</comment>
        <translation>&quot;%1&quot;을(를) 방문 횟수순으로 정렬했습니다(많이 방문한 것 먼저).</translation>
    </message>
    <message>
        <source>Restored the backup; Undo takes it back.</source>
        <comment>@info:status</comment>
        <translation>백업을 복원했습니다. 실행 취소로 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <comment>@title:window</comment>
        <translation>백업 복원</translation>
    </message>
    <message>
        <source>Find Dup&amp;licates…</source>
        <comment>@action:inmenu</comment>
        <translation>중복 찾기(&amp;L)…</translation>
    </message>
    <message>
        <source>&amp;Keyword and Tags…</source>
        <comment>@action:inmenu</comment>
        <translation>키워드와 태그(&amp;K)…</translation>
    </message>
</context>
</TS>
