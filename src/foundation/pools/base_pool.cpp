/*
 * Reports a pool without a template, by its object's name and demangled type.
 */
#include "foundation/pools/base_pool.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace pellora {

void detail::LogPoolWithoutTemplate(const Component& pool) {
  // The demangler allocates with malloc, hence `free`.
  const std::unique_ptr<char, void (*)(void*)> type(
      abi::__cxa_demangle(typeid(pool).name(), nullptr, nullptr, nullptr), std::free);
  log::Error("{} ({}) has no template", pool.object().name, type ? type.get() : "pool");
}

}  // namespace pellora
