/*
 * Loads libcups at most once, on the first Get, and resolves each listed function into the shared
 * table; if the library or any function is missing, every Get returns null.
 */
#include "platform/print/CCupsLibrary.h"

#include "platform/types/SystemLibrary.h"

#include <mutex>

namespace {

bool Open(CCupsLibrary& lib)
{
    void* library = systemlib::Open("libcups.so.2");
    bool resolved = library != nullptr;
#define ORVANTA_CUPS_RESOLVE(name) resolved = resolved && systemlib::Resolve(library, #name, lib.name);
    ORVANTA_CUPS_FUNCTIONS(ORVANTA_CUPS_RESOLVE)
#undef ORVANTA_CUPS_RESOLVE
    return resolved;
}

} // namespace

const CCupsLibrary* CCupsLibrary::Get()
{
    static CCupsLibrary lib;
    static std::once_flag once;
    static bool opened = false;
    std::call_once(once, [] { opened = Open(lib); });
    return opened ? &lib : nullptr;
}
