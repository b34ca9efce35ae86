#pragma once
// The seating plan's tables in the order its print and its sheets number
// them: by their place on the floor, top to bottom, then left to right.

#include "platform/text/CString.h"

#include <vector>

struct CSeatingTableName {
    int m_ID = 0;
    CString m_TableName;
};

class CSeatingTableOrder {
public:
    // False when the read failed (logged; the tables read before stay).
    static bool Read(std::vector<CSeatingTableName>& tables);
};
