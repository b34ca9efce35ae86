#pragma once
// What a created CFont resolves to (platform/gdi internal).

#include "platform/gdi/GdiTypes.h"

#include <QFont>
#include <QFontMetrics>

struct CFontData {
    CFontData(const LOGFONT& logFont, const QFont& font);

    LOGFONT logFont;
    QFont font; // sized in pixels
    QFontMetrics metrics;
    TEXTMETRIC textMetric;
};
