<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>The veleditbookmarks executable was not found</source>
        <comment>@info</comment>
        <translation>veleditbookmarks 프로그램을 찾을 수 없음</translation>
    </message>
    <message>
        <source>veleditbookmarks could not be started</source>
        <comment>@info</comment>
        <translation>veleditbookmarks를 시작할 수 없음</translation>
    </message>
</context>
<context>
    <name>VelBookmark</name>
    <message>
        <source>--- separator ---</source>
        <comment>Bookmark separator</comment>
        <translation>--- 구분선 ---</translation>
    </message>
</context>
<context>
    <name>VelBookmarkBackups</name>
    <message>
        <source>The backup %1 cannot be read: %2</source>
        <comment>@info</comment>
        <translation>백업 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>it is missing or not a regular file within the size limit.</source>
        <comment>@info</comment>
        <translation>없거나 크기 제한 안의 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>it is damaged or larger than the size limit.</source>
        <comment>@info</comment>
        <translation>손상되었거나 크기 제한보다 큽니다.</translation>
    </message>
    <message>
        <source>it does not hold bookmarks.</source>
        <comment>@info</comment>
        <translation>북마크가 들어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkIconCache</name>
    <message>
        <source>The icon is empty or larger than %1 KiB.</source>
        <comment>@info</comment>
        <translation>아이콘이 비어 있거나 %1KiB보다 큽니다.</translation>
    </message>
    <message>
        <source>The icon is not a PNG, ICO or SVG image that can be read here.</source>
        <comment>@info</comment>
        <translation>아이콘이 여기서 읽을 수 있는 PNG, ICO 또는 SVG 이미지가 아닙니다.</translation>
    </message>
    <message>
        <source>The icon refers to files or addresses outside itself.</source>
        <comment>@info</comment>
        <translation>아이콘이 자신 밖의 파일이나 주소를 참조합니다.</translation>
    </message>
    <message>
        <source>The icon is damaged or larger than %1 pixels a side.</source>
        <comment>@info</comment>
        <translation>아이콘이 손상되었거나 한 변이 %1픽셀보다 큽니다.</translation>
    </message>
    <message>
        <source>The icon could not be stored in %1: %2</source>
        <comment>@info</comment>
        <translation>아이콘을 %1에 저장할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>VelBookmarkManager</name>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, which is most likely a full hard drive.</source>
        <comment>@info</comment>
        <translation>북마크를 %1에 저장할 수 없습니다. 보고된 오류: %2. 이 오류 메시지는 한 번만 표시됩니다. 오류의 원인을 가능한 한 빨리 해결해야 합니다. 디스크가 가득 찼을 가능성이 가장 높습니다.</translation>
    </message>
    <message>
        <source>Another program left the bookmark file %1 damaged. It was kept as %2 and replaced by the bookmarks shown here.</source>
        <comment>@info</comment>
        <translation>다른 프로그램이 북마크 파일 %1을(를) 손상된 상태로 남겼습니다. 파일은 %2(으)로 보존되었고 여기에 표시된 북마크로 대체되었습니다.</translation>
    </message>
    <message>
        <source>(could not be copied)</source>
        <comment>@info</comment>
        <translation>(복사할 수 없음)</translation>
    </message>
    <message>
        <source>Another program changed some of the same bookmarks in %1 at the same time. The changes made here were kept; the other program&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>다른 프로그램이 %1의 같은 북마크 일부를 동시에 변경했습니다. 여기에서 한 변경 사항은 유지되었고, 다른 프로그램의 버전은 %2(으)로 저장되었습니다.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: another program has been saving this file for too long. Try again in a moment.</source>
        <comment>@info</comment>
        <translation>북마크를 %1에 저장할 수 없습니다: 다른 프로그램이 이 파일을 너무 오래 저장하고 있습니다. 잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file lies on a file system that is mounted read-only.</source>
        <comment>@info</comment>
        <translation>북마크를 %1에 저장할 수 없습니다. 보고된 오류: %2. 이 오류 메시지는 한 번만 표시됩니다. 파일이 읽기 전용으로 마운트된 파일 시스템에 있습니다.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file or its folder cannot be written here (no permission, or a file stands where a folder must be).</source>
        <comment>@info</comment>
        <translation>북마크를 %1에 저장할 수 없습니다. 보고된 오류: %2. 이 오류 메시지는 한 번만 표시됩니다. 여기에는 파일이나 그 폴더를 쓸 수 없습니다(권한이 없거나, 폴더가 있어야 할 자리에 파일이 있음).</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read, so its backup %2 was loaded instead.</source>
        <comment>@info</comment>
        <translation>북마크 파일 %1을(를) 읽을 수 없어서 대신 백업 %2을(를) 불러왔습니다.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was not loaded because it is nested too deeply or expands too far, and there is no usable backup: no bookmarks are shown.</source>
        <comment>@info</comment>
        <translation>북마크 파일 %1은(는) 너무 깊이 중첩되었거나 너무 크게 확장되어 불러오지 않았으며, 사용할 수 있는 백업이 없습니다. 북마크가 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged and there is no usable backup: only the bookmarks before the damage are shown.</source>
        <comment>@info</comment>
        <translation>북마크 파일 %1이(가) 손상되었고 사용할 수 있는 백업이 없습니다. 손상된 부분 이전의 북마크만 표시됩니다.</translation>
    </message>
    <message>
        <source>A copy of the file could not be kept.</source>
        <comment>@info</comment>
        <translation>파일의 사본을 보관할 수 없었습니다.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1.</source>
        <comment>@info</comment>
        <translation>원래 상태의 파일은 %1(으)로 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is larger than %2 MiB, the most that is read. It was not loaded and is left as it is: no bookmarks are shown, and saving is refused.</source>
        <comment>@info</comment>
        <translation>북마크 파일 %1이(가) 읽을 수 있는 최대 크기인 %2 MiB보다 큽니다. 불러오지 않았고 그대로 두었습니다. 북마크가 표시되지 않으며 저장이 거부됩니다.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is not a regular file (a pipe, a device or a folder). It was not read and is left as it is: no bookmarks are shown, and saving is refused.</source>
        <comment>@info</comment>
        <translation>북마크 파일 %1은(는) 일반 파일이 아닙니다(파이프, 장치 또는 폴더). 읽지 않았고 그대로 두었습니다. 북마크가 표시되지 않으며 저장이 거부됩니다.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read: %2. No bookmarks are shown.</source>
        <comment>@info</comment>
        <translation>북마크 파일 %1을(를) 읽을 수 없습니다: %2. 북마크가 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: the file there is larger than %2 MiB, the most that is read, so it is not replaced.</source>
        <comment>@info</comment>
        <translation>%1에 북마크를 저장할 수 없습니다: 그곳의 파일이 읽을 수 있는 최대 크기인 %2 MiB보다 커서 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: it is not a regular file (a pipe, a device or a folder), so it is not replaced.</source>
        <comment>@info</comment>
        <translation>%1에 북마크를 저장할 수 없습니다: 일반 파일이 아니어서(파이프, 장치 또는 폴더) 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: the bookmarks would take more than %2 MiB, the most that is read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>%1에 북마크를 저장할 수 없습니다: 다시 읽을 수 있는 최대 크기인 %2 MiB를 넘게 됩니다. 파일은 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: folders are nested deeper than %2 levels, and the file could not be read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>%1에 북마크를 저장할 수 없습니다: 폴더가 %2단계보다 깊이 중첩되어 파일을 다시 읽을 수 없게 됩니다. 파일은 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: its entity declarations could not be read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>%1에 북마크를 저장할 수 없습니다: 엔티티 선언을 다시 읽을 수 없게 됩니다. 파일은 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: a folder stands where its lock file %2 belongs, so no program can save this file. Remove or rename that folder.</source>
        <comment>@info</comment>
        <translation>북마크를 %1에 저장할 수 없습니다: 잠금 파일 %2이(가) 있어야 할 자리에 폴더가 있어 어떤 프로그램도 이 파일을 저장할 수 없습니다. 그 폴더를 제거하거나 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: its lock file %2 was left by a program that is no longer running, and this user may not remove it. Remove it, or ask its owner to.</source>
        <comment>@info</comment>
        <translation>북마크를 %1에 저장할 수 없습니다: 잠금 파일 %2은(는) 더 이상 실행 중이지 않은 프로그램이 남긴 것이며 이 사용자는 제거할 수 없습니다. 제거하거나 소유자에게 제거를 요청하십시오.</translation>
    </message>
    <message>
        <source>There is no page address for the icon.</source>
        <comment>@info</comment>
        <translation>아이콘에 해당하는 페이지 주소가 없습니다.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkModel</name>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>@title:column</comment>
        <translation>주소</translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>@title:column</comment>
        <translation>설명</translation>
    </message>
    <message>
        <source>Visits</source>
        <comment>@title:column</comment>
        <translation>방문 횟수</translation>
    </message>
    <message>
        <source>Last visited</source>
        <comment>@title:column</comment>
        <translation>마지막 방문</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>@title:column</comment>
        <translation>추가한 날짜</translation>
    </message>
</context>
<context>
    <name>VelBrowserBookmarkImporter</name>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>가져올 대상 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>There is no file at %1.</source>
        <comment>@info</comment>
        <translation>%1에 파일이 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <comment>@info</comment>
        <translation>%1은(는) 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>%1 is too large for a bookmark store.</source>
        <comment>@info</comment>
        <translation>%1은(는) 북마크 저장소로 쓰기에 너무 큽니다.</translation>
    </message>
    <message>
        <source>The bookmarks of %1 are damaged and were not imported.</source>
        <comment>@info</comment>
        <translation>%1의 북마크가 손상되어 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>The bookmarks of %1 would take more than %2 MiB in the bookmark file, the most that it may hold; nothing was imported.</source>
        <comment>@info</comment>
        <translation>%1의 북마크는 북마크 파일이 담을 수 있는 최대치인 %2MiB를 넘습니다. 아무것도 가져오지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>VelBrowserProfiles</name>
    <message>
        <source>%1 (%2)</source>
        <comment>@item a browser and one of its profiles</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 snap (%2)</source>
        <comment>@item a browser installed as a snap package and one of its profiles</comment>
        <translation>%1 snap (%2)</translation>
    </message>
    <message>
        <source>%1 flatpak (%2)</source>
        <comment>@item a browser installed as a flatpak and one of its profiles</comment>
        <translation>%1 flatpak (%2)</translation>
    </message>
</context>
<context>
    <name>VelChromiumBookmarkImporter</name>
    <message>
        <source>Chromium Bookmarks</source>
        <comment>@title:group default name of a folder imported from a browser</comment>
        <translation>Chromium 북마크</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>%1을(를) 열 수 없음: %2</translation>
    </message>
    <message>
        <source>%1 is not a bookmark file of a Chromium-family browser: it has no &quot;roots&quot;.</source>
        <comment>@info</comment>
        <translation>%1은(는) Chromium 계열 브라우저의 북마크 파일이 아닙니다: &apos;roots&apos;가 없습니다.</translation>
    </message>
    <message>
        <source>Bookmarks Bar</source>
        <comment>@title:group a browser&apos;s toolbar folder</comment>
        <translation>북마크바</translation>
    </message>
    <message>
        <source>Other Bookmarks</source>
        <comment>@title:group</comment>
        <translation>기타 북마크</translation>
    </message>
    <message>
        <source>Mobile Bookmarks</source>
        <comment>@title:group</comment>
        <translation>모바일 북마크</translation>
    </message>
    <message>
        <source>It is not valid JSON at byte %1: %2.</source>
        <comment>@info</comment>
        <translation>%1번째 바이트에서 올바른 JSON이 아닙니다: %2.</translation>
    </message>
</context>
<context>
    <name>VelFirefoxBookmarkImporter</name>
    <message>
        <source>%1 could not be read as a database: %2</source>
        <comment>@info</comment>
        <translation>%1을(를) 데이터베이스로 읽을 수 없음: %2</translation>
    </message>
    <message>
        <source>%1 is not a Firefox bookmark database.</source>
        <comment>@info</comment>
        <translation>%1은(는) Firefox 북마크 데이터베이스가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 holds Firefox bookmarks in a layout that this program does not know (schema version %2).</source>
        <comment>@info</comment>
        <translation>%1에는 이 프로그램이 모르는 구조의 Firefox 북마크가 있습니다(스키마 버전 %2).</translation>
    </message>
    <message>
        <source>%1 has no bookmark folders that this program can find.</source>
        <comment>@info</comment>
        <translation>%1에는 이 프로그램이 찾을 수 있는 북마크 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Bookmarks Menu</source>
        <comment>@title:group</comment>
        <translation>북마크 메뉴</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <comment>@title:group a browser&apos;s toolbar folder</comment>
        <translation>북마크 도구 모음</translation>
    </message>
    <message>
        <source>Other Bookmarks</source>
        <comment>@title:group</comment>
        <translation>기타 북마크</translation>
    </message>
    <message>
        <source>Mobile Bookmarks</source>
        <comment>@title:group</comment>
        <translation>모바일 북마크</translation>
    </message>
    <message>
        <source>Firefox Bookmarks</source>
        <comment>@title:group default name of a folder imported from a browser</comment>
        <translation>Firefox 북마크</translation>
    </message>
    <message>
        <source>%1 cannot be read: the SQLite driver of Qt SQL is not installed.</source>
        <comment>@info</comment>
        <translation>%1을(를) 읽을 수 없습니다: Qt SQL의 SQLite 드라이버가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be read: no temporary folder for a copy: %2</source>
        <comment>@info</comment>
        <translation>%1을(를) 읽을 수 없습니다: 복사본을 둘 임시 폴더가 없습니다: %2</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <comment>@info</comment>
        <translation>%1을(를) 복사할 수 없음: %2</translation>
    </message>
    <message>
        <source>Could not copy %1.</source>
        <comment>@info</comment>
        <translation>%1을(를) 복사할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkExporter</name>
    <message>
        <source>There is no folder to export.</source>
        <comment>@info</comment>
        <translation>내보낼 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <comment>@info</comment>
        <translation>%1에 쓸 수 없음: %2</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkImporter</name>
    <message>
        <source>Imported Bookmarks</source>
        <comment>@title:group default name of an imported folder</comment>
        <translation>가져온 북마크</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>%1을(를) 열 수 없음: %2</translation>
    </message>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>가져올 대상 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file ends inside a tag or comment.</source>
        <comment>@info</comment>
        <translation>%1번째 줄, %2번째 열에서 읽기가 중단되었습니다: 파일이 태그나 주석 안에서 끝납니다.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file holds binary data there.</source>
        <comment>@info</comment>
        <translation>%1번째 줄, %2번째 열에서 읽기가 중단되었습니다: 파일의 해당 위치에 이진 데이터가 있습니다.</translation>
    </message>
    <message>
        <source>The file ends at line %1 before all of its folders are closed; it may be cut short.</source>
        <comment>@info</comment>
        <translation>모든 폴더가 닫히기 전에 파일이 %1번째 줄에서 끝납니다. 파일이 잘렸을 수 있습니다.</translation>
    </message>
    <message>
        <source>This is not a bookmark file: it holds no list, bookmark, folder or separator.</source>
        <comment>@info</comment>
        <translation>북마크 파일이 아닙니다: 목록, 북마크, 폴더, 구분선이 하나도 없습니다.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <comment>@info</comment>
        <translation>%1을(를) 열 수 없습니다: 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Could not open %1: it is larger than %2 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>%1을(를) 열 수 없습니다: 읽을 수 있는 최대 크기인 %2 MiB보다 큽니다.</translation>
    </message>
    <message>
        <source>The data is larger than %1 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>데이터가 읽을 수 있는 최대치인 %1MiB보다 큽니다.</translation>
    </message>
</context>
</TS>
