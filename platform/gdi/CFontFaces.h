#pragma once
// Turns a GDI font description into a Qt font on the faces this machine
// has: Wine's Tahoma (registered from its files once), Liberation Sans for
// Arial, DejaVu Sans for anything missing.

#include "platform/gdi/GdiTypes.h"

#include <QFont>
#include <QString>

class CFontFaces {
public:
    static QFont Resolve(const LOGFONT& logFont);
    // The family a face name is drawn with, after style words are taken off.
    static QString FamilyFor(const QString& faceName);
    // Style words at the end of a face name ("Bold", "Italic", ...) removed
    // and reported.
    static QString SplitStyleWords(const QString& faceName, bool& bold, bool& italic);
};
