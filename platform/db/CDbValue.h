#pragma once
// One field value as the database holds it.

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

struct CDbValue {
    enum Type { Null, Integer, Real, Text };
    Type type = Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text; // UTF-8

    bool IsNull() const { return type == Null; }
    std::int64_t AsInteger() const;
    double AsReal() const;
    // The value as text; a REAL in the shortest form that reads back as the
    // same number, with a decimal point whatever the locale.
    std::string AsText() const;
};

// A value bound to one "?" of a statement, in order. Outside text and
// numbers reach SQL this way and never shape the statement itself.
struct CDbParam : CDbValue {
    CDbParam(std::nullptr_t) {}
    CDbParam(int value) { SetInteger(value); }
    CDbParam(long value) { SetInteger(value); }
    CDbParam(long long value) { SetInteger(value); }
    CDbParam(double value)
    {
        type = Real;
        real = value;
    }
    CDbParam(const char* value) { SetText(value ? value : ""); }
    CDbParam(const std::string& value) { SetText(value); }
    // Any text type of the program that gives its UTF-8 form.
    template <typename T>
        requires requires(const T& t) {
            { t.ToUtf8() } -> std::convertible_to<std::string>;
        }
    CDbParam(const T& value)
    {
        SetText(value.ToUtf8());
    }

private:
    void SetInteger(std::int64_t value)
    {
        type = Integer;
        integer = value;
    }
    void SetText(std::string value)
    {
        type = Text;
        text = std::move(value);
    }
};

using CDbParams = std::vector<CDbParam>;
