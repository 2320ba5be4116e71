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
     * exist or is no regular file (other checks answer for those).
     */
    static QString damage(const QString &path);
};

#endif
