<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>The veleditbookmarks executable was not found</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>veleditbookmarks could not be started</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VelBookmark</name>
    <message>
        <source>--- separator ---</source>
        <comment>Bookmark separator</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VelBookmarkManager</name>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible, which is most likely a full hard drive.</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Another program left the bookmark file %1 damaged. It was kept as %2 and replaced by the bookmarks shown here.</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(could not be copied)</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Another program changed some of the same bookmarks in %1 at the same time. The changes made here were kept; the other program's version was saved as %2.</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to save bookmarks in %1: another program has been saving this file for too long. Try again in a moment.</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
<message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file lies on a file system that is mounted read-only.</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The file or its folder cannot be written here (no permission, or a file stands where a folder must be).</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to save bookmarks in %1. Reported error was: %2. This error message will only be shown once. The cause of the error needs to be fixed as quickly as possible.</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VelBookmarkModel</name>
    <message>
        <source>Name</source>
        <comment>@title:column</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Location</source>
        <comment>@title:column</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Comment</source>
        <comment>@title:column</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Visits</source>
        <comment>@title:column</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last visited</source>
        <comment>@title:column</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VelHtmlBookmarkExporter</name>
    <message>
        <source>There is no folder to export.</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VelHtmlBookmarkImporter</name>
    <message>
        <source>Imported Bookmarks</source>
        <comment>@title:group default name of an imported folder</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There is no folder to import into.</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file ends inside a tag or comment.</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reading stopped at line %1, column %2: the file holds binary data there.</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file ends at line %1 before all of its folders are closed; it may be cut short.</source>
        <comment>@info</comment>
        <translation type="unfinished" />
    </message>
</context>
</TS>
