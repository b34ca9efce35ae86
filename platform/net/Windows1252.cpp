#include "platform/net/Windows1252.h"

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
        if (byte == 0)
            break;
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
    for (QChar ch : text.q()) {
        const char16_t code = ch.unicode();
        char out = '?';
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            out = static_cast<char>(code);
        } else {
            for (int i = 0; i < 32; ++i)
                if (HIGH_CONTROLS[i] == code)
                    out = static_cast<char>(0x80 + i);
        }
        bytes.push_back(out);
    }
    return bytes;
}

} // namespace net
