<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>VelBookmarkContextMenu</name>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>폴더를 탭으로 열기</translation>
    </message>
    <message>
        <source>Add Bookmark Here</source>
        <comment>@action:inmenu</comment>
        <translation>여기에 북마크 추가</translation>
    </message>
    <message>
        <source>Open Folder in Bookmark Editor</source>
        <comment>@action:inmenu</comment>
        <translation>북마크 편집기에서 폴더 열기</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <comment>@action:inmenu</comment>
        <translation>링크 주소 복사</translation>
    </message>
    <message>
        <source>Properties</source>
        <comment>@action:inmenu</comment>
        <translation>속성</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <comment>@action:inmenu</comment>
        <translation>폴더 삭제</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>북마크 삭제</translation>
    </message>
    <message>
        <source>Bookmark Folder Deletion</source>
        <comment>@title:window</comment>
        <translation>북마크 폴더 삭제</translation>
    </message>
    <message>
        <source>Bookmark Deletion</source>
        <comment>@title:window</comment>
        <translation>북마크 삭제</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark folder
&quot;%1&quot;?</source>
        <translation>북마크 폴더
&apos;%1&apos;을(를) 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove the bookmark
&quot;%1&quot;?</source>
        <translation>북마크
&apos;%1&apos;을(를) 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>VelBookmarkDialog</name>
    <message>
        <source>Add Bookmarks</source>
        <comment>@title:window</comment>
        <translation>여러 북마크 추가</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>@title:window</comment>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>@label:textbox</comment>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Bookmark Properties</source>
        <comment>@title:window</comment>
        <translation>북마크 속성</translation>
    </message>
    <message>
        <source>Location:</source>
        <comment>@label:textbox</comment>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <comment>@label:textbox</comment>
        <translation>설명:</translation>
    </message>
</context>
<context>
    <name>VelBookmarkMenu</name>
    <message>
        <source>Open Folder in Tabs</source>
        <comment>@action:inmenu</comment>
        <translation>폴더를 탭으로 열기</translation>
    </message>
    <message>
        <source>Bookmark Tabs as Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>탭을 폴더로 북마크…</translation>
    </message>
    <message>
        <source>New Bookmark Folder…</source>
        <comment>@action:inmenu</comment>
        <translation>새 북마크 폴더…</translation>
    </message>
</context>
<context>
    <name>VelBookmarkToolBar</name>
    <message>
        <source>More Bookmarks</source>
        <comment>@action:button the rest of a long bar</comment>
        <translation>북마크 더 보기</translation>
    </message>
</context>
<context>
    <name>VelQuickBookmarkManager</name>
    <message>
        <source>There is no bookmark at %1.</source>
        <comment>@info</comment>
        <translation>%1에 북마크가 없습니다.</translation>
    </message>
    <message>
        <source>The root folder cannot be changed this way.</source>
        <comment>@info</comment>
        <translation>루트 폴더는 이 방법으로 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no bookmark folder at %1.</source>
        <comment>@info</comment>
        <translation>%1에 북마크 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>A bookmark needs a URL.</source>
        <comment>@info</comment>
        <translation>북마크에는 주소가 필요합니다.</translation>
    </message>
    <message>
        <source>A separator has no title.</source>
        <comment>@info</comment>
        <translation>구분선에는 제목이 없습니다.</translation>
    </message>
    <message>
        <source>Only a bookmark has a URL.</source>
        <comment>@info</comment>
        <translation>주소는 북마크에만 있습니다.</translation>
    </message>
    <message>
        <source>A separator has no description.</source>
        <comment>@info</comment>
        <translation>구분선에는 설명이 없습니다.</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or into a folder inside it.</source>
        <comment>@info</comment>
        <translation>폴더를 자기 자신이나 그 안의 폴더로 옮길 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VelStandardAction</name>
    <message>
        <source>&amp;Add Bookmark</source>
        <comment>@action:inmenu</comment>
        <translation>북마크 추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit Bookmarks…</source>
        <comment>@action:inmenu</comment>
        <translation>북마크 편집(&amp;E)…</translation>
    </message>
</context>
</TS>
