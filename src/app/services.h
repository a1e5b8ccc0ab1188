#pragma once

#include "app/options.h"
#include "engine/core/context.h"

namespace pellora {

/// Claims the data folder and gives `context` the desktop's implementation of every outside
/// service. Throws `std::runtime_error`, with a line for the user, when that cannot be done.
void ProvideServices(Context& context, const Options& options);

}  // namespace pellora
