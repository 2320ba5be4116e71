<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>The veleditbookmarks executable was not found</source>
        <comment>@info</comment>
        <translation>Програму veleditbookmarks не знайдено</translation>
    </message>
    <message>
        <source>veleditbookmarks could not be started</source>
        <comment>@info</comment>
        <translation>Не вдалося запустити veleditbookmarks</translation>
    </message>
</context>
<context>
    <name>VelBookmark</name>
    <message>
        <source>--- separator ---</source>
        <comment>Bookmark separator</comment>
        <translation>--- роздільник ---</translation>
    </message>
</context>
<context>
    <name>VelBookmarkBackups</name>
    <message>
        <source>The backup %1 cannot be read: %2</source>
        <comment>@info</comment>
        <translation>Не вдається прочитати резервну копію %1: %2</translation>
    </message>
    <message>
        <source>it is missing or not a regular file within the size limit.</source>
        <comment>@info</comment>
        <translation>вона відсутня або не є звичайним файлом у межах обмеження розміру.</translation>
    </message>
    <message>
        <source>it is damaged or larger than the size limit.</source>
        <comment>@info</comment>
        <translation>вона пошкоджена або перевищує обмеження розміру.</translation>
    </message>
    <message>
        <source>it does not hold bookmarks.</source>
        <comment>@info</comment>
        <translation>вона не містить закладок.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkIconCache</name>
    <message>
        <source>The icon is empty or larger than %1 KiB.</source>
        <comment>@info</comment>
        <translation>Піктограма порожня або більша за %1 КіБ.</translation>
    </message>
    <message>
        <source>The icon is not a PNG, ICO or SVG image that can be read here.</source>
        <comment>@info</comment>
        <translation>Піктограма не є зображенням PNG, ICO або SVG, яке можна тут прочитати.</translation>
    </message>
    <message>
        <source>The icon refers to files or addresses outside itself.</source>
        <comment>@info</comment>
        <translation>Піктограма посилається на файли або адреси поза собою.</translation>
    </message>
    <message>
        <source>The icon is damaged or larger than %1 pixels a side.</source>
        <comment>@info</comment>
        <translation>Піктограма пошкоджена або більша за %1 пікселів по стороні.</translation>
    </message>
    <message>
        <source>The icon could not be stored in %1: %2</source>
        <comment>@info</comment>
        <translation>Не вдалося зберегти піктограму в %1: %2</translation>
    </message>
</context>
<context>
    <name>VelBookmarkManager</name>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, which is most likely a full hard drive.</source>
        <comment>@info</comment>
        <translation>Не вдалося зберегти закладки у %1. Повідомлення про помилку: %2. Це повідомлення буде показано лише один раз. Причину помилки слід усунути якнайшвидше; найімовірніше, диск заповнено.</translation>
    </message>
    <message>
        <source>Another program left the bookmark file %1 damaged. It was kept as %2 and replaced by the bookmarks shown here.</source>
        <comment>@info</comment>
        <translation>Інша програма залишила файл закладок %1 пошкодженим. Його збережено як %2 і замінено закладками, показаними тут.</translation>
    </message>
    <message>
        <source>(could not be copied)</source>
        <comment>@info</comment>
        <translation>(не вдалося скопіювати)</translation>
    </message>
    <message>
        <source>Another program changed some of the same bookmarks in %1 at the same time. The changes made here were kept; the other program&apos;s version was saved as %2.</source>
        <comment>@info</comment>
        <translation>Інша програма одночасно змінила деякі з тих самих закладок у %1. Зміни, зроблені тут, збережено; версію іншої програми збережено як %2.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: another program has been saving this file for too long. Try again in a moment.</source>
        <comment>@info</comment>
        <translation>Не вдалося зберегти закладки у %1: інша програма надто довго зберігає цей файл. Повторіть спробу за хвилину.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file lies on a file system that is mounted read-only.</source>
        <comment>@info</comment>
        <translation>Не вдалося зберегти закладки у %1. Повідомлення про помилку: %2. Це повідомлення буде показано лише один раз. Файл розташовано у файловій системі, змонтованій лише для читання.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file or its folder cannot be written here (no permission, or a file stands where a folder must be).</source>
        <comment>@info</comment>
        <translation>Не вдалося зберегти закладки у %1. Повідомлення про помилку: %2. Це повідомлення буде показано лише один раз. Файл або його теку не можна записати тут (немає дозволу, або на місці теки є файл).</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read, so its backup %2 was loaded instead.</source>
        <comment>@info</comment>
        <translation>Не вдалося прочитати файл закладок %1, тому замість нього завантажено його резервну копію %2.</translation>
    </message>
    <message>
        <source>The bookmark file %1 was not loaded because it is nested too deeply or expands too far, and there is no usable backup: no bookmarks are shown.</source>
        <comment>@info</comment>
        <translation>Файл закладок %1 не завантажено, бо він надто глибоко вкладений або надто сильно розгортається, а придатної резервної копії немає: закладки не показано.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is damaged and there is no usable backup: only the bookmarks before the damage are shown.</source>
        <comment>@info</comment>
        <translation>Файл закладок %1 пошкоджено, а придатної резервної копії немає: показано лише закладки до місця пошкодження.</translation>
    </message>
    <message>
        <source>A copy of the file could not be kept.</source>
        <comment>@info</comment>
        <translation>Не вдалося зберегти копію файлу.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1.</source>
        <comment>@info</comment>
        <translation>Файл у попередньому вигляді збережено як %1.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is larger than %2 MiB, the most that is read. It was not loaded and is left as it is: no bookmarks are shown, and saving is refused.</source>
        <comment>@info</comment>
        <translation>Файл закладок %1 більший за %2 МіБ — максимум, який читається. Його не завантажено й залишено як є: закладки не показано, збереження заборонено.</translation>
    </message>
    <message>
        <source>The bookmark file %1 is not a regular file (a pipe, a device or a folder). It was not read and is left as it is: no bookmarks are shown, and saving is refused.</source>
        <comment>@info</comment>
        <translation>Файл закладок %1 не є звичайним файлом (це канал, пристрій або тека). Його не прочитано й залишено як є: закладки не показано, збереження заборонено.</translation>
    </message>
    <message>
        <source>The bookmark file %1 could not be read: %2. No bookmarks are shown.</source>
        <comment>@info</comment>
        <translation>Не вдалося прочитати файл закладок %1: %2. Закладки не показано.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: the file there is larger than %2 MiB, the most that is read, so it is not replaced.</source>
        <comment>@info</comment>
        <translation>Не вдалося зберегти закладки в %1: наявний там файл більший за %2 МіБ — максимум, який читається, тому його не замінено.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: it is not a regular file (a pipe, a device or a folder), so it is not replaced.</source>
        <comment>@info</comment>
        <translation>Не вдалося зберегти закладки в %1: це не звичайний файл (канал, пристрій або тека), тому його не замінено.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: the bookmarks would take more than %2 MiB, the most that is read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>Не вдалося зберегти закладки в %1: вони зайняли б понад %2 МіБ — максимум, який читається знову. Файл залишено без змін.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: folders are nested deeper than %2 levels, and the file could not be read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>Не вдалося зберегти закладки в %1: теки вкладено глибше за %2 рівнів, і файл не вдалося б прочитати знову. Файл залишено без змін.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: its entity declarations could not be read again. The file was left as it was.</source>
        <comment>@info</comment>
        <translation>Не вдалося зберегти закладки в %1: його оголошення сутностей не вдалося б прочитати знову. Файл залишено без змін.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: a folder stands where its lock file %2 belongs, so no program can save this file. Remove or rename that folder.</source>
        <comment>@info</comment>
        <translation>Не вдається зберегти закладки в %1: на місці його файлу блокування %2 стоїть тека, тому жодна програма не може зберегти цей файл. Вилучіть або перейменуйте цю теку.</translation>
    </message>
    <message>
        <source>Unable to save bookmarks in %1: its lock file %2 was left by a program that is no longer running, and this user may not remove it. Remove it, or ask its owner to.</source>
        <comment>@info</comment>
        <translation>Не вдається зберегти закладки в %1: його файл блокування %2 залишила програма, яка вже не працює, і цей користувач не може його вилучити. Вилучіть його або попросіть про це його власника.</translation>
    </message>
    <message>
        <source>There is no page address for the icon.</source>
        <comment>@info</comment>
        <translation>Для піктограми немає адреси сторінки.</translation>
    </message>
</context>
<context>
    <name>VelBookmarkModel</name>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>@title:column</comment>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>@title:column</comment>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Visits</source>
        <comment>@title:column</comment>
        <translation>Відвідування</translation>
    </message>
    <message>
        <source>Last visited</source>
        <comment>@title:column</comment>
        <translation>Останнє відвідування</translation>
    </message>
    <message>
        <source>Added</source>
        <comment>@title:column</comment>
        <translation>Додано</translation>
    </message>
</context>
<context>
    <name>VelBrowserBookmarkImporter</name>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>Немає теки, до якої можна імпортувати.</translation>
    </message>
    <message>
        <source>There is no file at %1.</source>
        <comment>@info</comment>
        <translation>Файлу %1 не існує.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <comment>@info</comment>
        <translation>%1 не є звичайним файлом.</translation>
    </message>
    <message>
        <source>%1 is too large for a bookmark store.</source>
        <comment>@info</comment>
        <translation>%1 завеликий для сховища закладок.</translation>
    </message>
    <message>
        <source>The bookmarks of %1 are damaged and were not imported.</source>
        <comment>@info</comment>
        <translation>Закладки з %1 пошкоджені й не були імпортовані.</translation>
    </message>
    <message>
        <source>The bookmarks of %1 would take more than %2 MiB in the bookmark file, the most that it may hold; nothing was imported.</source>
        <comment>@info</comment>
        <translation>Закладки з %1 зайняли б у файлі закладок понад %2 МіБ — більше, ніж він може вмістити; нічого не імпортовано.</translation>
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
        <translation>Закладки Chromium</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>Не вдалося відкрити %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a bookmark file of a Chromium-family browser: it has no &quot;roots&quot;.</source>
        <comment>@info</comment>
        <translation>%1 не є файлом закладок браузера родини Chromium: у ньому немає «roots».</translation>
    </message>
    <message>
        <source>Bookmarks Bar</source>
        <comment>@title:group a browser&apos;s toolbar folder</comment>
        <translation>Панель закладок</translation>
    </message>
    <message>
        <source>Other Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Інші закладки</translation>
    </message>
    <message>
        <source>Mobile Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Закладки на мобільному</translation>
    </message>
    <message>
        <source>It is not valid JSON at byte %1: %2.</source>
        <comment>@info</comment>
        <translation>Це некоректний JSON у байті %1: %2.</translation>
    </message>
</context>
<context>
    <name>VelFirefoxBookmarkImporter</name>
    <message>
        <source>%1 could not be read as a database: %2</source>
        <comment>@info</comment>
        <translation>Не вдалося прочитати %1 як базу даних: %2</translation>
    </message>
    <message>
        <source>%1 is not a Firefox bookmark database.</source>
        <comment>@info</comment>
        <translation>%1 не є базою закладок Firefox.</translation>
    </message>
    <message>
        <source>%1 holds Firefox bookmarks in a layout that this program does not know (schema version %2).</source>
        <comment>@info</comment>
        <translation>%1 містить закладки Firefox у структурі, невідомій цій програмі (версія схеми %2).</translation>
    </message>
    <message>
        <source>%1 has no bookmark folders that this program can find.</source>
        <comment>@info</comment>
        <translation>У %1 немає тек закладок, які ця програма може знайти.</translation>
    </message>
    <message>
        <source>Bookmarks Menu</source>
        <comment>@title:group</comment>
        <translation>Меню закладок</translation>
    </message>
    <message>
        <source>Bookmarks Toolbar</source>
        <comment>@title:group a browser&apos;s toolbar folder</comment>
        <translation>Панель закладок</translation>
    </message>
    <message>
        <source>Other Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Інші закладки</translation>
    </message>
    <message>
        <source>Mobile Bookmarks</source>
        <comment>@title:group</comment>
        <translation>Мобільні закладки</translation>
    </message>
    <message>
        <source>Firefox Bookmarks</source>
        <comment>@title:group default name of a folder imported from a browser</comment>
        <translation>Закладки Firefox</translation>
    </message>
    <message>
        <source>%1 cannot be read: the SQLite driver of Qt SQL is not installed.</source>
        <comment>@info</comment>
        <translation>Не вдається прочитати %1: драйвер SQLite модуля Qt SQL не встановлено.</translation>
    </message>
    <message>
        <source>%1 cannot be read: no temporary folder for a copy: %2</source>
        <comment>@info</comment>
        <translation>Не вдається прочитати %1: немає тимчасової теки для копії: %2</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <comment>@info</comment>
        <translation>Не вдалося скопіювати %1: %2</translation>
    </message>
    <message>
        <source>Could not copy %1.</source>
        <comment>@info</comment>
        <translation>Не вдалося скопіювати %1.</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkExporter</name>
    <message>
        <source>There is no folder to export.</source>
        <comment>@info</comment>
        <translation>Немає теки для експорту.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <comment>@info</comment>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
</context>
<context>
    <name>VelHtmlBookmarkImporter</name>
    <message>
        <source>Imported Bookmarks</source>
        <comment>@title:group default name of an imported folder</comment>
        <translation>Імпортовані закладки</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation>Не вдалося відкрити %1: %2</translation>
    </message>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation>Немає теки, до якої можна імпортувати.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file ends inside a tag or comment.</source>
        <comment>@info</comment>
        <translation>Читання зупинено в рядку %1, стовпчику %2: файл закінчується всередині тегу або коментаря.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file holds binary data there.</source>
        <comment>@info</comment>
        <translation>Читання зупинено в рядку %1, стовпчику %2: у цьому місці файл містить двійкові дані.</translation>
    </message>
    <message>
        <source>The file ends at line %1 before all of its folders are closed; it may be cut short.</source>
        <comment>@info</comment>
        <translation>Файл закінчується в рядку %1, перш ніж закрито всі його теки; можливо, його обрізано.</translation>
    </message>
    <message>
        <source>This is not a bookmark file: it holds no list, bookmark, folder or separator.</source>
        <comment>@info</comment>
        <translation>Це не файл закладок: у ньому немає ні списку, ні закладки, ні теки, ні роздільника.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <comment>@info</comment>
        <translation>Не вдалося відкрити %1: це не звичайний файл.</translation>
    </message>
    <message>
        <source>Could not open %1: it is larger than %2 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>Не вдалося відкрити %1: він більший за %2 МіБ — максимум, який читається.</translation>
    </message>
    <message>
        <source>The data is larger than %1 MiB, the most that is read.</source>
        <comment>@info</comment>
        <translation>Дані більші за %1 МіБ — більше, ніж читається.</translation>
    </message>
</context>
</TS>
