#include "base/module_entry.h"

#include <dlfcn.h>

#include <cstdio>

namespace base {

void* moduleEntry(const char* module, const char* entry)
{
    // Called from the program's own code, dlopen searches the program's run path.
    void* library = dlopen(module, RTLD_NOW | RTLD_LOCAL);
    void* address = library ? dlsym(library, entry) : nullptr;
    if (!address) {
        const char* reason = dlerror();
        std::fprintf(stderr, "Qaros : le module %s n'a pas pu être chargé (%s).\n", module, reason ? reason : entry);
    }
    return address;
}

}
