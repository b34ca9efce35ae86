#include "platform/gdi/CFontFaces.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace {

const char* const kFallbackFamily = "DejaVu Sans";

// Wine's Tahoma is not installed for fontconfig; load it by file once.
QString TahomaFamily()
{
    static const QString family = [] {
        const QStringList folders = {"/usr/share/wine/fonts", "/usr/share/fonts/truetype/wine",
                                     "/usr/share/fonts/wine"};
        QString found;
        for (const QString& folder : folders) {
            for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
                const QString path = folder + "/" + file;
                if (!QFile::exists(path))
                    continue;
                const int id = QFontDatabase::addApplicationFont(path);
                const QStringList families = QFontDatabase::applicationFontFamilies(id);
                if (found.isEmpty() && !families.isEmpty())
                    found = families.first();
            }
            if (!found.isEmpty())
                return found;
        }
        return QString(kFallbackFamily);
    }();
    return family;
}

QString Installed(const QString& family)
{
    return QFontDatabase::hasFamily(family) ? family : QString(kFallbackFamily);
}

} // namespace

QString CFontFaces::SplitStyleWords(const QString& faceName, bool& bold, bool& italic)
{
    QStringList words = faceName.simplified().split(' ', Qt::SkipEmptyParts);
    while (words.size() > 1) {
        const QString last = words.last().toLower();
        if (last == "bold")
            bold = true;
        else if (last == "italic" || last == "oblique")
            italic = true;
        else if (last != "regular" && last != "normal")
            break;
        words.removeLast();
    }
    return words.join(' ');
}

QString CFontFaces::FamilyFor(const QString& faceName)
{
    const QString face = faceName.toLower();
    if (face == "tahoma")
        return TahomaFamily();
    if (face == "arial" || face == "helvetica" || face == "ms sans serif" || face == "microsoft sans serif")
        return Installed("Liberation Sans");
    if (face == "times new roman")
        return Installed("Liberation Serif");
    if (face == "courier new")
        return Installed("Liberation Mono");
    if (face.isEmpty() || face == "system")
        return TahomaFamily();
    return Installed(faceName);
}

QFont CFontFaces::Resolve(const LOGFONT& logFont)
{
    bool bold = false;
    bool italic = logFont.lfItalic != 0;
    const QString face = SplitStyleWords(QString::fromUtf8(logFont.lfFaceName), bold, italic);

    QFont font(FamilyFor(face));
    int weight = logFont.lfWeight > 0 ? logFont.lfWeight : FW_NORMAL;
    if (bold)
        weight = std::max(weight, FW_BOLD);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    font.setItalic(italic);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    // Whole-pixel glyph advances and no kerning, as GDI measures text.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);

    // Negative: the character (em) height; positive: the cell height.
    int pixels = 16;
    if (logFont.lfHeight < 0) {
        pixels = -logFont.lfHeight;
    } else if (logFont.lfHeight > 0) {
        QFont reference(font);
        reference.setPixelSize(1000);
        reference.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF m(reference);
        const double cellPerEm = (m.ascent() + m.descent()) / 1000.0;
        pixels = static_cast<int>(std::lround(logFont.lfHeight / (cellPerEm > 0 ? cellPerEm : 1.0)));
    }
    font.setPixelSize(std::max(1, pixels));

    if (logFont.lfWidth > 0) {
        const int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * logFont.lfWidth / natural)), 1, 4000));
    }
    return font;
}
