#pragma once
// The tables of each side of the wedding party: "Bride" exactly selects the
// bride's, anything else the groom's.

#include "platform/text/CString.h"

#include <string>

const char* PartyMemberTable(const CString& side);
const char* PartyCategoryTable(const CString& side);
// Statement text with the table (one of the two above, never input) in
// place of its "%s".
std::string PartySql(const char* format, const char* table);
