/*
 * Maps a side to its table names by an exact comparison with "Bride", and builds statement text by
 * putting a table name into a format's %s.
 */
#include "plan/weddingparty/WeddingPartyTables.h"

const char* PartyMemberTable(const CString& side)
{
    return side == "Bride" ? "WeddingPartyBrideGuests" : "WeddingPartyGroomGuests";
}

const char* PartyCategoryTable(const CString& side)
{
    return side == "Bride" ? "WeddingPartyBrideGuestsCategories" : "WeddingPartyGroomGuestsCategories";
}

std::string PartySql(const char* format, const char* table)
{
    return CString::Formatted(format, table).ToUtf8();
}
