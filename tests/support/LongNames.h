#pragma once
// Names that do not fit the columns they are drawn in: one of 200 Latin
// characters and one of Chinese characters (drawn with a fallback font),
// for the tests that a name is cut at its column and never drawn over its
// neighbours.

#include "platform/text/CString.h"

#include <string>

// "Bartholomew-Maximiliana-..." to 200 characters, no space in it.
inline CString LongLatinName()
{
    std::string name;
    while (name.size() < 200)
        name += "Bartholomew-Maximiliana-";
    name.resize(200);
    return CString(name);
}

// "Table d'honneur 主桌主桌..." to 200 characters.
inline CString LongCjkName()
{
    std::string name = "Table d'honneur ";
    for (int i = 0; i < 92; ++i)
        name += "主桌";
    return CString(name);
}
