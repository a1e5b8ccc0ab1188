/*
 * Keeps the throw out of the header that declares `Handle`.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace engine::detail {

void ThrowEmptyHandle() { throw std::logic_error("an empty handle was followed"); }

}  // namespace engine::detail
