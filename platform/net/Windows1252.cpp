/*
 * Converts between bytes and text in Windows-1252. Decoding maps each byte to one character,
 * through the table for 0x80 to 0x9F and directly otherwise. Encoding reverses that and writes a
 * numeric reference for any other character. A UTF-8 check lets file text be read either way.
 */
#include "platform/net/Windows1252.h"

#include <QList>
#include <QString>

namespace net {

namespace {

// 0x80 to 0x9F; the five undefined bytes keep their own code, as Windows does.
const char16_t HIGH_CONTROLS[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

CString DecodeWindows1252(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Every other byte is its own code point: 0x41 gives "A", 0xE9 gives U+00E9.
        if (byte >= 0x80 && byte < 0xA0)
            text.append(QChar(HIGH_CONTROLS[byte - 0x80]));
        else
            text.append(QChar(static_cast<char16_t>(byte)));
    }
    return CString(std::move(text));
}

std::string EncodeWindows1252(const CString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.GetLength()));
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF becomes one reference, not two.
    for (char32_t code : text.q().toUcs4()) {
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes.push_back(static_cast<char>(code));
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32; ++i)
            if (HIGH_CONTROLS[i] == code)
                found = i;
        // A character the table lacks, such as U+4E2D, goes out as "&#20013;".
        if (found >= 0)
            bytes.push_back(static_cast<char>(0x80 + found));
        else
            bytes += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
    }
    return bytes;
}

namespace {

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut short fails: a lone 0xC3 at the end gives i 0 and extra 1, and 1 >= 1.
        if (i + static_cast<std::size_t>(extra) >= bytes.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Example: 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9. 0xE0 0x80 0x80 gives 0, which is
            // below 0x800, and fails as overlong.
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

} // namespace

CString DecodeUtf8OrWindows1252(std::string_view bytes)
{
    // Plain ASCII reads the same either way; a single stray 0xE9 sends the whole text through
    // Windows-1252.
    if (IsValidUtf8(bytes))
        return CString(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return DecodeWindows1252(bytes);
}

} // namespace net
