#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace zv {

// A library that only some runs need, opened when it is first needed. Linked to the program, it
// and everything that it needs would be loaded and relocated before the first frame of every run.
// It stays loaded, since some libraries cannot be unloaded safely.
class SharedLibrary {
 public:
  // Throws std::runtime_error when it cannot be loaded.
  explicit SharedLibrary(std::string name);

  // Also looks in the libraries that it needs. Throws std::runtime_error when none has it.
  template <class Function>
  Function* Find(const char* symbol) const {
    return reinterpret_cast<Function*>(FindSymbol(symbol));
  }

 private:
  void* FindSymbol(const char* symbol) const;

  std::string name_;
  void* handle_;
};

// The functions of a library, loaded on the first call and kept for the run, from any thread.
// `Functions` is a struct of a SharedLibrary and its ZV_LIBRARY_FUNCTION members. None when the
// library cannot be loaded; `why` then learns the reason.
template <class Functions>
const Functions* LoadOnce(std::string& why) {
  static const auto loaded = []() -> std::pair<std::optional<Functions>, std::string> {
    try {
      return {Functions(), ""};
    } catch (const std::runtime_error& error) {
      return {std::nullopt, error.what()};
    }
  }();
  why = loaded.second;
  return loaded.first ? &*loaded.first : nullptr;
}

}  // namespace zv

// A member that holds the function `name` of `library`, typed as its header declares it.
#define ZV_LIBRARY_FUNCTION(library, name) \
  decltype(&::name) name = (library).Find<decltype(::name)>(#name)
