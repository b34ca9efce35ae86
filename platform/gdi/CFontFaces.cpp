/*
 * Maps a GDI font description onto the faces installed here and reads the face metrics GDI would
 * use. Resolve takes style words off the face name, picks a family through FamilyFor, sets weight,
 * slant, decorations and hinting, then turns lfHeight and lfWidth into a pixel size and a stretch.
 * It asks Metrics for the face's proportions when a cell height or width is given. Metrics reads
 * the font tables once per family, weight and slant and keeps them in a process-wide map.
 */
#include "platform/gdi/CFontFaces.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QStringList>

#include <cmath>
#include <map>
#include <mutex>

namespace {

const char* const kFallbackFamily = "DejaVu Sans";

// Wine's Tahoma is not installed for fontconfig; load it by file once. Only
// the regular face: Wine's bold file carries the regular outlines (its
// weight lives in bitmap strikes Qt does not draw), so bold is made from
// the regular outlines, which Qt thickens.
QString TahomaFamily()
{
    // Set on first call from the first folder whose file registers with Qt and names a family;
    // when none does, every call returns the fallback family.
    static const QString family = [] {
        for (const char* folder : {"/usr/share/wine/fonts", "/usr/share/fonts/truetype/wine", "/usr/share/fonts/wine"}) {
            const QString path = QString(folder) + "/tahoma.ttf";
            if (!QFile::exists(path))
                continue;
            const QStringList families =
                QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
            if (!families.isEmpty())
                return families.first();
        }
        return QString(kFallbackFamily);
    }();
    return family;
}

QString Installed(const QString& family)
{
    return QFontDatabase::hasFamily(family) ? family : QString(kFallbackFamily);
}

// Big-endian signed read: bytes FF 38 give -200; a table too short for the offset, a missing one
// included, gives 0.
int Read16(const QByteArray& table, int offset)
{
    if (table.size() < offset + 2)
        return 0;
    return static_cast<int16_t>((static_cast<uint8_t>(table[offset]) << 8) | static_cast<uint8_t>(table[offset + 1]));
}

int ReadU16(const QByteArray& table, int offset)
{
    return Read16(table, offset) & 0xFFFF;
}

} // namespace

CFaceMetrics CFontFaces::Metrics(const QFont& font)
{
    static std::mutex lock;
    static std::map<QString, CFaceMetrics> known;
    // Size is left out of the key: font units do not depend on it, so one entry serves every size
    // of a face.
    const QString key = QString("%1/%2/%3").arg(font.family()).arg(font.weight()).arg(font.italic());
    const std::lock_guard<std::mutex> guard(lock);
    auto it = known.find(key);
    if (it != known.end())
        return it->second;

    CFaceMetrics m;
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.fontTable("head");
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray hhea = raw.fontTable("hhea");
    // OpenType offsets: unitsPerEm in head, Windows ascent and descent in OS/2, average width at
    // OS/2 offset 2, and ascender, descender and line gap at hhea 4, 6 and 8.
    const int unitsPerEm = ReadU16(head, 18);
    const int winAscent = ReadU16(os2, 74);
    const int winDescent = ReadU16(os2, 76);
    if (unitsPerEm > 0 && winAscent + winDescent > 0) {
        m.unitsPerEm = unitsPerEm;
        m.ascent = winAscent;
        m.descent = winDescent;
        m.averageWidth = Read16(os2, 2);
        // GDI's external leading: the line gap that the Windows ascent and
        // descent leave over from the horizontal header's line.
        const int hheaLine = Read16(hhea, 4) - Read16(hhea, 6) + Read16(hhea, 8);
        // hhea's descender is negative, so its line is ascender - descender + gap. E.g. 900 + 200
        // + 100 = 1200 against Windows 950 + 250 = 1200 leaves 0.
        m.externalLeading = std::max(0, hheaLine - (winAscent + winDescent));
    }
    // A face without readable tables is stored with zero units too, so callers fall back to Qt's
    // metrics and the tables are not read again.
    known.emplace(key, m);
    return m;
}

QString CFontFaces::SplitStyleWords(const QString& faceName, bool& bold, bool& italic)
{
    QStringList words = faceName.simplified().split(' ', Qt::SkipEmptyParts);
    // Words come off the end only while more than one remains, so a lone "Bold" stays a name, and
    // the first word that is no style word stops the loop. "Sans Bold Italic" gives "Sans" with
    // both flags set; "Sans Bold Narrow" stays whole. Flags are only ever set, never cleared.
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
    // Matching ignores case; unlisted names keep their own spelling.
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
    // Italic comes from lfItalic or a style word; bold comes only from the style word.
    bool italic = logFont.lfItalic != 0;
    const QString face = SplitStyleWords(QString::fromUtf8(logFont.lfFaceName), bold, italic);

    QFont font(FamilyFor(face));
    // Zero weight means normal; a Bold word raises it to at least 700, and the result is kept
    // within 100 to 900.
    int weight = logFont.lfWeight > 0 ? logFont.lfWeight : FW_NORMAL;
    if (bold)
        weight = std::max(weight, FW_BOLD);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    font.setItalic(italic);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    // Full hinting spaces Wine's Tahoma out and thins its bold face at small
    // sizes; vertical hinting keeps the faces' own widths, close to GDI's.
    // No kerning, as GDI measures text.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);

    // Negative: the character (em) height; positive: the cell height.
    int pixels = 16;
    if (logFont.lfHeight < 0) {
        pixels = -logFont.lfHeight;
    } else if (logFont.lfHeight > 0) {
        // Pixel size is not set yet, which Metrics does not need. E.g. ascent 900 + descent 200
        // over 1000 units is 1.1 cells per em, so lfHeight 22 becomes lround(22 / 1.1) = 20
        // pixels.
        const CFaceMetrics m = Metrics(font);
        double cellPerEm = m.unitsPerEm > 0 ? (m.ascent + m.descent) / m.unitsPerEm : 0;
        if (cellPerEm <= 0) {
            // No tables: the cell is measured at a 1000-pixel reference size for the same ratio.
            QFont reference(font);
            reference.setPixelSize(1000);
            const QFontMetricsF q(reference);
            cellPerEm = (q.ascent() + q.descent()) / 1000.0;
        }
        pixels = static_cast<int>(std::lround(logFont.lfHeight / (cellPerEm > 0 ? cellPerEm : 1.0)));
    }
    font.setPixelSize(std::max(1, pixels));

    // Stretch is a percentage of the natural average width: 500 units over 1000 at 20 pixels is 10
    // pixels, so lfWidth 15 gives 150.
    if (logFont.lfWidth > 0) {
        const CFaceMetrics m = Metrics(font);
        const double natural = m.averageWidth > 0 ? m.averageWidth * pixels / m.unitsPerEm
                                                  : QFontMetrics(font).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * logFont.lfWidth / natural)), 1, 4000));
    }
    return font;
}
