<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>VelBookmarkSync</name>
    <message numerus="yes">
        <source>it is larger than %n MiB</source>
        <comment>@info sync refusal</comment>
        <translation>
            <numerusform>он больше %n МиБ</numerusform>
            <numerusform>он больше %n МиБ</numerusform>
            <numerusform>он больше %n МиБ</numerusform>
        </translation>
    </message>
    <message>
        <source>it is nested too deeply or declares entities</source>
        <comment>@info sync refusal</comment>
        <translation>в нём слишком глубокая вложенность или объявлены сущности</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <comment>@info sync refusal</comment>
        <translation>это не корректный XML (строка %1: %2)</translation>
    </message>
    <message>
        <source>it is not an XBEL file</source>
        <comment>@info sync refusal</comment>
        <translation>это не файл XBEL</translation>
    </message>
    <message>
        <source>There is no bookmark collection to sync.</source>
        <comment>@info</comment>
        <translation>Нет коллекции закладок для синхронизации.</translation>
    </message>
    <message>
        <source>The sync address &quot;%1&quot; is not an http or https address.</source>
        <comment>@info</comment>
        <translation>Адрес синхронизации «%1» не является адресом http или https.</translation>
    </message>
    <message>
        <source>The server %1 is addressed over plain HTTP, which would expose the password; use https:// or allow HTTP for this account.</source>
        <comment>@info</comment>
        <translation>К серверу %1 обращаются по незашифрованному HTTP, что раскрыло бы пароль; используйте https:// или разрешите HTTP для этой учётной записи.</translation>
    </message>
    <message>
        <source>The folder synced with %1 is no longer in the bookmarks; nothing was synced. Choose a folder or the whole tree for this account.</source>
        <comment>@info</comment>
        <translation>Папки, синхронизируемой с %1, больше нет в закладках; ничего не синхронизировано. Выберите папку или всё дерево для этой учётной записи.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password.</source>
        <comment>@info</comment>
        <translation>Сервер %1 отклонил имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to use %2.</source>
        <comment>@info</comment>
        <translation>Сервер %1 не разрешает этой учётной записи использовать %2.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist on the server %2.</source>
        <comment>@info</comment>
        <translation>Папка %1 не существует на сервере %2.</translation>
    </message>
    <message>
        <source>The server %1 has no room left for the bookmarks.</source>
        <comment>@info</comment>
        <translation>На сервере %1 не осталось места для закладок.</translation>
    </message>
    <message>
        <source>The server %1 answered with the error %2.</source>
        <comment>@info</comment>
        <translation>Сервер %1 ответил ошибкой %2.</translation>
    </message>
    <message numerus="yes">
        <source>The file on the server %1 was refused: it is larger than %n MiB.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Файл на сервере %1 отклонён: он больше %n МиБ.</numerusform>
            <numerusform>Файл на сервере %1 отклонён: он больше %n МиБ.</numerusform>
            <numerusform>Файл на сервере %1 отклонён: он больше %n МиБ.</numerusform>
        </translation>
    </message>
    <message>
        <source>The certificate of the server %1 could not be verified (%2); nothing was synced.</source>
        <comment>@info</comment>
        <translation>Не удалось проверить сертификат сервера %1 (%2); ничего не синхронизировано.</translation>
    </message>
    <message numerus="yes">
        <source>The server %1 did not answer within %n second(s); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>Сервер %1 не ответил за %n секунду; закладки будут синхронизированы позже.</numerusform>
            <numerusform>Сервер %1 не ответил за %n секунды; закладки будут синхронизированы позже.</numerusform>
            <numerusform>Сервер %1 не ответил за %n секунд; закладки будут синхронизированы позже.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2); the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Сервер %1 недоступен (%2); закладки будут синхронизированы позже.</translation>
    </message>
    <message>
        <source>The server %1 sent the bookmarks to %2; a redirect to another host is refused.</source>
        <comment>@info</comment>
        <translation>Сервер %1 перенаправил закладки на %2; перенаправление на другой узел отклонено.</translation>
    </message>
    <message>
        <source>Other clients kept writing to %1 on the server %2; the bookmarks will be synced later.</source>
        <comment>@info</comment>
        <translation>Другие клиенты продолжали записывать %1 на сервере %2; закладки будут синхронизированы позже.</translation>
    </message>
    <message>
        <source>The file %1 on the server %2 was refused: %3. Nothing was changed.</source>
        <comment>@info</comment>
        <translation>Файл %1 на сервере %2 отклонён: %3. Ничего не изменено.</translation>
    </message>
    <message numerus="yes">
        <source>%n bookmark(s) were changed both here and on the server %1; this computer&apos;s version was kept and the server&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>
            <numerusform>%n закладка изменена и здесь, и на сервере %1; сохранена версия этого компьютера, а версия сервера сохранена как %2.</numerusform>
            <numerusform>%n закладки изменены и здесь, и на сервере %1; сохранена версия этого компьютера, а версия сервера сохранена как %2.</numerusform>
            <numerusform>%n закладок изменено и здесь, и на сервере %1; сохранена версия этого компьютера, а версия сервера сохранена как %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The password could not be read from the keychain: %1</source>
        <comment>@info</comment>
        <translation>Не удалось прочитать пароль из связки ключей: %1</translation>
    </message>
    <message>
        <source>The password could not be stored in the keychain: %1</source>
        <comment>@info</comment>
        <translation>Не удалось сохранить пароль в связке ключей: %1</translation>
    </message>
</context>
</TS>
