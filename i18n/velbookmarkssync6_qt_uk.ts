<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>VelBookmarkSync</name>
    <message numerus="yes">
        <source>it is larger than %n MiB</source>
        <comment>@info sync refusal</comment>
        <translation>
            <numerusform>він більший за %n МіБ</numerusform>
            <numerusform>він більший за %n МіБ</numerusform>
            <numerusform>він більший за %n МіБ</numerusform>
        </translation>
    </message>
    <message>
        <source>it is nested too deeply or declares entities</source>
        <comment>@info sync refusal</comment>
        <translation>у ньому надто глибока вкладеність або оголошено сутності</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <comment>@info sync refusal</comment>
        <translation>це не коректний XML (рядок %1: %2)</translation>
    </message>
    <message>
        <source>it is not an XBEL file</source>
        <comment>@info sync refusal</comment>
        <translation>це не файл XBEL</translation>
    </message>
    <message>
        <source>There is no bookmark collection to sync.</source>
        <comment>@info</comment>
        <translation>Немає колекції закладок для синхронізації.</translation>
    </message>
    <message>
        <source>The sync address &quot;%1&quot; is not an http or https address.</source>
        <comment>@info</comment>
        <translation>Адреса синхронізації «%1» не є адресою http або https.</translation>
    </message>
    <message>
        <source>The server %1 is addressed over plain HTTP, which would expose the password; use https:// or allow HTTP for this account.</source>
        <comment>@info</comment>
        <translation>До сервера %1 звертаються незашифрованим HTTP, що розкрило б пароль; використайте https:// або дозвольте HTTP для цього облікового запису.</translation>
    </message>
    <message>
        <source>The folder synced with %1 is no longer in the bookmarks; nothing was synced. Choose a folder or the whole tree for this account.</source>
        <comment>@info</comment>
        <translation>Теки, що синхронізується з %1, більше немає в закладках; нічого не синхронізовано. Виберіть теку або все дерево для цього облікового запису.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <comment>@info</comment>
        <translation>Сервер %1 відхилив ім&apos;я користувача або пароль.</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to use %2.</source>
        <comment>@info</comment>
        <translation>Сервер %1 не дозволяє цьому обліковому запису використовувати %2.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist on the server %2.</source>
        <comment>@info</comment>
        <translation>Тека %1 не існує на сервері %2.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the bookmarks.</source>
        <comment>@info</comment>
        <translation>На сервері %1 не залишилося місця для закладок.</translation>
    </message>
    <message>
        <source>The server %1 answered with the error %2.</source>
        <comment>@info</comment>
        <translation>Сервер %1 відповів помилкою %2.</translation>
    </message>
    <message numerus="yes">
        <source>The file on the server %1 was refused: it is larger than %n MiB.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Файл на сервері %1 відхилено: він більший за %n МіБ.</numerusform>
            <numerusform>Файл на сервері %1 відхилено: він більший за %n МіБ.</numerusform>
            <numerusform>Файл на сервері %1 відхилено: він більший за %n МіБ.</numerusform>
        </translation>
    </message>
    <message>
        <source>The certificate of the server %1 could not be verified (%2); nothing was synced.</source>
        <comment>@info</comment>
        <translation>Не вдалося перевірити сертифікат сервера %1 (%2); нічого не синхронізовано.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n second(s); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Сервер %1 не відповів за %n секунду; закладки буде синхронізовано пізніше.</numerusform>
            <numerusform>Сервер %1 не відповів за %n секунди; закладки буде синхронізовано пізніше.</numerusform>
            <numerusform>Сервер %1 не відповів за %n секунд; закладки буде синхронізовано пізніше.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Сервер %1 недоступний (%2); закладки буде синхронізовано пізніше.</translation>
    </message>
    <message>
        <source>The server %1 sent the bookmarks to %2; a redirect to another host is refused.</source>
        <comment>@info</comment>
        <translation>Сервер %1 переспрямував закладки на %2; переспрямування на інший вузол відхилено.</translation>
    </message>
    <message>
        <source>Other clients kept writing to %1 on the server %2; the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Інші клієнти постійно записували %1 на сервері %2; закладки буде синхронізовано пізніше.</translation>
    </message>
    <message>
        <source>The file %1 on the server %2 was refused: %3. Nothing was changed.</source>
        <comment>@info</comment>
        <translation>Файл %1 на сервері %2 відхилено: %3. Нічого не змінено.</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmark(s) were changed both here and on the server %1; this computer&apos;s version was kept and the server&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>%n закладку змінено і тут, і на сервері %1; збережено версію цього комп&apos;ютера, а версію сервера збережено як %2.</numerusform>
            <numerusform>%n закладки змінено і тут, і на сервері %1; збережено версію цього комп&apos;ютера, а версію сервера збережено як %2.</numerusform>
            <numerusform>%n закладок змінено і тут, і на сервері %1; збережено версію цього комп&apos;ютера, а версію сервера збережено як %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The password could not be read from the keychain: %1</source>
        <comment>@info</comment>
        <translation>Не вдалося прочитати пароль зі сховища ключів: %1</translation>
    </message>
    <message>
        <source>The password could not be stored in the keychain: %1</source>
        <comment>@info</comment>
        <translation>Не вдалося зберегти пароль у сховищі ключів: %1</translation>
    </message>
</context>
</TS>
