<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>VelBookmarkSync</name>
    <message numerus="yes">
        <source>it is larger than %n MiB</source>
        <comment>@info sync refusal</comment>
        <translation>
            <numerusform>%n MiB보다 큽니다</numerusform>
        </translation>
    </message>
    <message>
        <source>it is nested too deeply or declares entities</source>
        <comment>@info sync refusal</comment>
        <translation>너무 깊이 중첩되었거나 엔터티를 선언합니다</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <comment>@info sync refusal</comment>
        <translation>올바른 형식의 XML이 아닙니다(%1번째 줄: %2)</translation>
    </message>
    <message>
        <source>it is not an XBEL file</source>
        <comment>@info sync refusal</comment>
        <translation>XBEL 파일이 아닙니다</translation>
    </message>
    <message>
        <source>There is no bookmark collection to sync.</source>
        <comment>@info</comment>
        <translation>동기화할 북마크 모음이 없습니다.</translation>
    </message>
    <message>
        <source>The sync address &quot;%1&quot; is not an http or https address.</source>
        <comment>@info</comment>
        <translation>동기화 주소 &quot;%1&quot;은(는) http 또는 https 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The server %1 is addressed over plain HTTP, which would expose the password; use https:// or allow HTTP for this account.</source>
        <comment>@info</comment>
        <translation>서버 %1에 암호화되지 않은 HTTP로 접속하면 암호가 노출됩니다. https://를 사용하거나 이 계정에 HTTP를 허용하십시오.</translation>
    </message>
    <message>
        <source>The folder synced with %1 is no longer in the bookmarks; nothing was synced. Choose a folder or the whole tree for this account.</source>
        <comment>@info</comment>
        <translation>%1과(와) 동기화하는 폴더가 더 이상 북마크에 없습니다. 아무것도 동기화하지 않았습니다. 이 계정에 사용할 폴더나 전체 트리를 선택하십시오.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <comment>@info</comment>
        <translation>서버 %1이(가) 사용자 이름 또는 암호를 거부했습니다.</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to use %2.</source>
        <comment>@info</comment>
        <translation>서버 %1이(가) 이 계정의 %2 사용을 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist on the server %2.</source>
        <comment>@info</comment>
        <translation>%1의 폴더가 서버 %2에 없습니다.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the bookmarks.</source>
        <comment>@info</comment>
        <translation>서버 %1에 북마크를 저장할 공간이 없습니다.</translation>
    </message>
    <message>
        <source>The server %1 answered with the error %2.</source>
        <comment>@info</comment>
        <translation>서버 %1이(가) 오류 %2(으)로 응답했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The file on the server %1 was refused: it is larger than %n MiB.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>서버 %1의 파일을 거부했습니다: %n MiB보다 큽니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The certificate of the server %1 could not be verified (%2); nothing was synced.</source>
        <comment>@info</comment>
        <translation>서버 %1의 인증서를 확인할 수 없습니다(%2). 아무것도 동기화하지 않았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n second(s); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>서버 %1이(가) %n초 안에 응답하지 않았습니다. 북마크는 나중에 동기화됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>서버 %1에 연결할 수 없습니다(%2). 북마크는 나중에 동기화됩니다.</translation>
    </message>
    <message>
        <source>The server %1 sent the bookmarks to %2; a redirect to another host is refused.</source>
        <comment>@info</comment>
        <translation>서버 %1이(가) 북마크를 %2(으)로 보냈습니다. 다른 호스트로의 리디렉션은 거부됩니다.</translation>
    </message>
    <message>
        <source>Other clients kept writing to %1 on the server %2; the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>다른 클라이언트가 서버 %2의 %1에 계속 쓰고 있습니다. 북마크는 나중에 동기화됩니다.</translation>
    </message>
    <message>
        <source>The file %1 on the server %2 was refused: %3. Nothing was changed.</source>
        <comment>@info</comment>
        <translation>서버 %2의 파일 %1을(를) 거부했습니다: %3. 아무것도 변경하지 않았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmark(s) were changed both here and on the server %1; this computer&apos;s version was kept and the server&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>북마크 %n개가 이 컴퓨터와 서버 %1 모두에서 변경되었습니다. 이 컴퓨터의 버전을 유지하고 서버의 버전은 %2(으)로 저장했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The password could not be read from the keychain: %1</source>
        <comment>@info</comment>
        <translation>키체인에서 암호를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The password could not be stored in the keychain: %1</source>
        <comment>@info</comment>
        <translation>키체인에 암호를 저장할 수 없습니다: %1</translation>
    </message>
</context>
</TS>
