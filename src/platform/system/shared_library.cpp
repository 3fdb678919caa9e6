/*
 * Turns a failed dlopen or dlsym into an exception. RTLD_NOW makes unresolved functions fail on
 * opening, not at a later call.
 */
#include "platform/system/shared_library.h"

#include <stdexcept>

#include <dlfcn.h>

namespace zv {

SharedLibrary::SharedLibrary(std::string name)
    : name_(std::move(name)), handle_(dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error(dlerror());
}

void* SharedLibrary::FindSymbol(const char* symbol) const {
  void* found = dlsym(handle_, symbol);
  if (!found) throw std::runtime_error(name_ + " has no " + symbol);
  return found;
}

}  // namespace zv
