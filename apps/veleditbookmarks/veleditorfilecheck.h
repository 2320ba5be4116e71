#ifndef VELEDITORFILECHECK_H
#define VELEDITORFILECHECK_H

#include <QCoreApplication>
#include <QString>

/**
 * Whether a bookmark file would load as it is, asked before a manager opens
 * it: a manager that finds a damaged file keeps a copy of it beside it and
 * falls back to its backup, which a command that only reads the file, or
 * one that would save a fallback over it, must not cause.
 */
class VelEditorFileCheck
{
    Q_DECLARE_TR_FUNCTIONS(VelEditorFileCheck)

public:
    /**
     * Why the bookmark file at @p path does not parse, as a sentence naming
     * the file; empty when it parses, is empty (a new collection), does not
     * exist, is no regular file or is too large (other checks answer for
     * those). The file is read as the manager reads it, with its limits.
     */
    static QString damage(const QString &path);
};

#endif
