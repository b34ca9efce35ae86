#pragma once
// The countries a wedding can be held in, as the first-run popups list
// them: the two most asked for, then every country the planner downloaded,
// then "Other". A failed read leaves the fixed entries.

#include "platform/text/CArray.h"

CStringArray WeddingCountries();
