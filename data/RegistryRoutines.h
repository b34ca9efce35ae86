#pragma once
// Registry values under a full key path that begins with the root name,
// kept by the platform's settings store.

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

#include <cstdint>

inline const char* const kProgramKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Kestrovan\\Orvanta";

// Status codes as the registry gives them.
constexpr std::int32_t kRegOk = 0;
constexpr std::int32_t kRegNotFound = 2;       // ERROR_FILE_NOT_FOUND
constexpr std::int32_t kRegAccessDenied = 5;   // ERROR_ACCESS_DENIED
constexpr std::int32_t kRegInvalidHandle = 6;  // ERROR_INVALID_HANDLE
constexpr std::int32_t kRegMoreData = 234;     // ERROR_MORE_DATA

std::int32_t RegWriteString(const CString& path, const CString& valueName, const CString& text);
// Several values under one key, written together (one write of the store).
std::int32_t RegWriteStrings(const CString& path, const CStringArray& valueNames, const CStringArray& texts);
std::int32_t RegReadString(const CString& path, const CString& valueName, CString* result);
void RegRemoveValue(const CString& path, const CString& valueName);
int RegCountValues(const CString& path);
std::int32_t RegEnumValueAt(const CString& path, int index, CString* name, CString* data);
