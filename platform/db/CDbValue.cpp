#include "platform/db/CDbValue.h"

#include <cstdlib>

std::int64_t CDbValue::AsInteger() const
{
    switch (type) {
    case Integer: return integer;
    case Real: return static_cast<std::int64_t>(real);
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
