/*
 * The function list is an X-macro. It is expanded once below into a pointer member per function,
 * and once where the library is opened into a lookup of each by name, so adding a name to the list
 * adds both. The cups headers supply the declarations that give each member its type. Calls go
 * through the table, as lib->cupsGetNamedDest(...), after checking that Get returned one. A name
 * missing from the installed library makes the whole table unavailable, not just that call.
 */
#pragma once
// libcups, opened when the program first asks the print system something
// rather than when it starts: the library and the many it brings cost
// every start tens of milliseconds, and most runs never print.

#include <cups/cups.h>
#include <cups/pwg.h>

// The functions the print system's code calls, by their own names.
#define ORVANTA_CUPS_FUNCTIONS(X)                                                                                      \
    X(cupsCancelJob2)                                                                                                  \
    X(cupsDoRequest)                                                                                                   \
    X(cupsEncodeOptions2)                                                                                              \
    X(cupsEncryption)                                                                                                  \
    X(cupsFinishDocument)                                                                                              \
    X(cupsFreeDests)                                                                                                   \
    X(cupsGetNamedDest)                                                                                                \
    X(cupsGetOption)                                                                                                   \
    X(cupsLastErrorString)                                                                                             \
    X(cupsServer)                                                                                                      \
    X(cupsStartDocument)                                                                                               \
    X(cupsUser)                                                                                                        \
    X(cupsWriteRequestData)                                                                                            \
    X(httpAssembleURIf)                                                                                                \
    X(httpClose)                                                                                                       \
    X(httpConnect2)                                                                                                    \
    X(httpSetTimeout)                                                                                                  \
    X(ippAddString)                                                                                                    \
    X(ippAddStrings)                                                                                                   \
    X(ippDelete)                                                                                                       \
    X(ippFindAttribute)                                                                                                \
    X(ippFindNextAttribute)                                                                                            \
    X(ippGetCollection)                                                                                                \
    X(ippGetInteger)                                                                                                   \
    X(ippGetStatusCode)                                                                                                \
    X(ippGetString)                                                                                                    \
    X(ippNewRequest)                                                                                                   \
    X(ippPort)                                                                                                         \
    X(pwgMediaForLegacy)                                                                                               \
    X(pwgMediaForPPD)                                                                                                  \
    X(pwgMediaForPWG)

// Holds one function pointer per listed name, each null until resolved. Resolution stops at the
// first missing name and leaves the later members null, but Get then returns null, so a table it
// hands out has no null member.
struct CCupsLibrary {
// decltype(&::name) takes the pointer type from the header's own declaration, so a call through
// the member is checked exactly as a direct call would be.
#define ORVANTA_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    ORVANTA_CUPS_FUNCTIONS(ORVANTA_CUPS_MEMBER)
#undef ORVANTA_CUPS_MEMBER

    // The opened library; null when it cannot be opened (the print system
    // then counts as not running).
    static const CCupsLibrary* Get();
};
