<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>VelBookmarkSync</name>
    <message numerus="yes">
        <source>it is larger than %n MiB</source>
        <comment>@info sync refusal</comment>
        <translation>
            <numerusform>%n MiB を超えています</numerusform>
        </translation>
    </message>
    <message>
        <source>it is nested too deeply or declares entities</source>
        <comment>@info sync refusal</comment>
        <translation>入れ子が深すぎるか、エンティティを宣言しています</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <comment>@info sync refusal</comment>
        <translation>整形式の XML ではありません(%1 行目: %2)</translation>
    </message>
    <message>
        <source>it is not an XBEL file</source>
        <comment>@info sync refusal</comment>
        <translation>XBEL ファイルではありません</translation>
    </message>
    <message>
        <source>There is no bookmark collection to sync.</source>
        <comment>@info</comment>
        <translation>同期するブックマークのコレクションがありません。</translation>
    </message>
    <message>
        <source>The sync address &quot;%1&quot; is not an http or https address.</source>
        <comment>@info</comment>
        <translation>同期アドレス「%1」は http または https のアドレスではありません。</translation>
    </message>
    <message>
        <source>The server %1 is addressed over plain HTTP, which would expose the password; use https:// or allow HTTP for this account.</source>
        <comment>@info</comment>
        <translation>サーバー %1 には暗号化されない HTTP で接続するため、パスワードが漏れるおそれがあります。https:// を使うか、このアカウントで HTTP を許可してください。</translation>
    </message>
    <message>
        <source>The folder synced with %1 is no longer in the bookmarks; nothing was synced. Choose a folder or the whole tree for this account.</source>
        <comment>@info</comment>
        <translation>%1 と同期するフォルダーがブックマークにありません。何も同期されませんでした。このアカウントのフォルダーまたはツリー全体を選んでください。</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <comment>@info</comment>
        <translation>サーバー %1 はユーザー名またはパスワードを拒否しました。</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to use %2.</source>
        <comment>@info</comment>
        <translation>サーバー %1 はこのアカウントに %2 の使用を許可していません。</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist on the server %2.</source>
        <comment>@info</comment>
        <translation>%1 のフォルダーはサーバー %2 にありません。</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the bookmarks.</source>
        <comment>@info</comment>
        <translation>サーバー %1 にはブックマークを保存する空き容量がありません。</translation>
    </message>
    <message>
        <source>The server %1 answered with the error %2.</source>
        <comment>@info</comment>
        <translation>サーバー %1 はエラー %2 を返しました。</translation>
    </message>
    <message numerus="yes">
        <source>The file on the server %1 was refused: it is larger than %n MiB.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>サーバー %1 のファイルは拒否されました: %n MiB を超えています。</numerusform>
        </translation>
    </message>
    <message>
        <source>The certificate of the server %1 could not be verified (%2); nothing was synced.</source>
        <comment>@info</comment>
        <translation>サーバー %1 の証明書を検証できませんでした (%2)。何も同期されませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n second(s); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>サーバー %1 が %n 秒以内に応答しませんでした。ブックマークは後で同期されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>サーバー %1 に接続できません (%2)。ブックマークは後で同期されます。</translation>
    </message>
    <message>
        <source>The server %1 sent the bookmarks to %2; a redirect to another host is refused.</source>
        <comment>@info</comment>
        <translation>サーバー %1 はブックマークを %2 に転送しました。別のホストへのリダイレクトは拒否されます。</translation>
    </message>
    <message>
        <source>Other clients kept writing to %1 on the server %2; the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>ほかのクライアントがサーバー %2 の %1 に書き込み続けています。ブックマークは後で同期されます。</translation>
    </message>
    <message>
        <source>The file %1 on the server %2 was refused: %3. Nothing was changed.</source>
        <comment>@info</comment>
        <translation>サーバー %2 のファイル %1 は拒否されました: %3。何も変更されていません。</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmark(s) were changed both here and on the server %1; this computer&apos;s version was kept and the server&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>%n 個のブックマークがこのコンピューターとサーバー %1 の両方で変更されました。このコンピューターの版を残し、サーバーの版を %2 として保存しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The password could not be read from the keychain: %1</source>
        <comment>@info</comment>
        <translation>キーチェーンからパスワードを読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>The password could not be stored in the keychain: %1</source>
        <comment>@info</comment>
        <translation>パスワードをキーチェーンに保存できませんでした: %1</translation>
    </message>
</context>
</TS>
