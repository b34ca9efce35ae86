/*
 * Converts a stored value to the kind a caller asks for; Null reads as 0 or as empty text.
 */
#include "platform/db/CDbValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

std::int64_t CDbValue::AsInteger() const
{
    switch (type) {
    case Integer: return integer;
    // The cast drops the fraction: 2.9 and -2.9 give 2 and -2.
    case Real: return static_cast<std::int64_t>(real);
    // Reads leading digits only, so "12abc" gives 12 and "abc" gives 0.
    case Text: return std::strtoll(text.c_str(), nullptr, 10);
    case Null: break;
    }
    return 0;
}

double CDbValue::AsReal() const
{
    switch (type) {
    case Integer: return static_cast<double>(integer);
    case Real: return real;
    case Text: return std::strtod(text.c_str(), nullptr);
    case Null: break;
    }
    return 0;
}

std::string CDbValue::AsText() const
{
    switch (type) {
    case Text: return text;
    case Integer: return std::to_string(integer);
    case Real: {
        // Minus zero shows as the zero it equals.
        if (real == 0)
            return "0";
        char buffer[64];
        // std::to_chars writes the shortest form, 0.1 as "0.1", whatever the locale.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, real);
        return std::string(buffer, result.ptr);
    }
    case Null: break;
    }
    return std::string();
}
