#pragma once
// Turns a GDI font description into a Qt font on the faces this machine
// has: Wine's Tahoma (registered from its files once), Liberation Sans for
// Arial, DejaVu Sans for anything missing.

#include "platform/gdi/GdiTypes.h"

#include <QFont>
#include <QString>

// A face's vertical metrics in font units, as GDI reads them (the OS/2
// table's Windows ascent and descent, not the typographic ones Qt uses).
struct CFaceMetrics {
    double unitsPerEm = 0;
    double ascent = 0;
    double descent = 0;
    double externalLeading = 0;
    double averageWidth = 0;
};

class CFontFaces {
public:
    // Zero units when the face has no tables to read.
    static CFaceMetrics Metrics(const QFont& font);
    static QFont Resolve(const LOGFONT& logFont);
    // The family a face name is drawn with, after style words are taken off.
    static QString FamilyFor(const QString& faceName);
    // Style words at the end of a face name ("Bold", "Italic", ...) removed
    // and reported.
    static QString SplitStyleWords(const QString& faceName, bool& bold, bool& italic);
};
