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
    <name>VelBookmarkManager</name>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, which is most likely a full hard drive.</source>
        <comment>@info</comment>
        <translation>북마크를 %1에 저장할 수 없습니다. 보고된 오류: %2. 이 오류 메시지는 한 번만 표시됩니다. 오류의 원인을 가능한 한 빨리 해결해야 합니다. 디스크가 가득 찼을 가능성이 가장 높습니다.</translation>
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
</context>
</TS>
