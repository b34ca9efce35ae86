#pragma once
// System libraries opened when first needed rather than loaded with the
// program: each one, with the libraries it brings, costs every start its
// loading before the program's first line runs.

#include <dlfcn.h>

namespace systemlib {

// The library by its versioned name, every symbol bound at once; null when
// it cannot be opened. It stays open for the rest of the run.
inline void* Open(const char* soname)
{
    return dlopen(soname, RTLD_NOW | RTLD_LOCAL);
}

// Points function at the library's symbol of this name; false when there
// is none.
template <typename Function>
bool Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

} // namespace systemlib
