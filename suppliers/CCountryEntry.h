#pragma once
// The active geography of the accounts database: countries, each with its
// regions (InnerCountries) and all its counties or states, in name order.

#include "platform/text/CString.h"

#include <vector>

struct CInnerCountryEntry {
    int ID = 0;
    int CountryID = 0;
    CString Name;
};

struct CCountyStateEntry {
    int ID = 0;
    int InnerCountryID = 0;
    CString Name;
};

struct CCountryEntry {
    int ID = 0;
    CString Name;
    std::vector<CInnerCountryEntry> InnerCountries;
    std::vector<CCountyStateEntry> CountyStates;
};

// Each query in its own guard: a failed one ends its list where it got to.
std::vector<CCountryEntry> LoadActiveCountries();
