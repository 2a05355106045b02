/*
 * Wraps dlopen and dlsym: the constructor keeps either the handle or the loader's reason, and
 * lookups without a handle return null; error_ holds only the first failure.
 */
#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

namespace vekt {

SharedLibrary::SharedLibrary(const char* fileName) : fileName_(fileName) {
    handle_ = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return;
    const char* why = dlerror();
    error_ = std::string("cannot load ") + fileName + (why ? std::string(": ") + why : std::string());
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    void* symbol = dlsym(handle_, name);
    if (!symbol && error_.empty()) error_ = std::string(fileName_) + " has no " + name;
    return symbol;
}

}  // namespace vekt
