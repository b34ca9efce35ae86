#pragma once
// The supplier directory's categories: for each key the screen can be
// opened with, its usage counters, the service type its adverts carry, its
// heading, its menu group and the menu its UpTo button goes to. The service
// types are compared with downloaded adverts, so they stay byte for byte.

#include "platform/text/CString.h"

#include <span>

struct CDirectoryCategory {
    const char* m_Key;
    const char* m_OpeningCounter; // null: not counted
    const char* m_SearchCounter;  // null: only "RunSearch" is counted
    const char* m_ServiceType;
    const char* m_Heading;
    const char* m_Group;
    const char* m_UpToKey;
};

std::span<const CDirectoryCategory> DirectoryCategories();
// Exact, case-sensitive; null for a key the table does not hold.
const CDirectoryCategory* FindDirectoryCategory(const CString& key);
