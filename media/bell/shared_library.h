#pragma once
// A library opened at run time instead of linked: its calls looked up by
// name, and the first of several shared-object names that has them all.
#include <dlfcn.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace magicshop::media {

// Looks one call up; the first call the library lacks is named in `missing`.
template <typename Function>
void ResolveCall(void* handle, const char* symbol, Function& function, std::string& missing) {
  function = reinterpret_cast<Function>(dlsym(handle, symbol));
  if (function == nullptr && missing.empty()) missing = symbol;
}

// The first of `names` that `open` loads and whose calls `resolve_all` finds
// (`Library` has a `handle` it closes when freed). Without one, null and why in
// `why` (`none` when there is no name to try).
template <typename Library>
std::unique_ptr<Library> OpenFirstLibrary(const std::vector<std::string>& names, const std::string& none,
                                          const std::function<void*(const char*)>& open,
                                          bool (*resolve_all)(Library&, std::string&), std::string& why) {
  why = none;
  for (const std::string& name : names) {
    auto library = std::make_unique<Library>();
    library->handle = open(name.c_str());
    if (library->handle == nullptr) {
      const char* error = dlerror();
      why = error != nullptr ? error : "cannot load " + name;
      continue;
    }
    std::string missing;
    if (resolve_all(*library, missing)) return library;
    why = name + " lacks " + missing;
  }
  return nullptr;
}

}  // namespace magicshop::media
