#pragma once

#include "app/options.h"
#include "engine/core/context.h"

namespace pellora {

/// Provides the line to the game server, ads, analytics, the social network and the web; the data
/// folder and the settings must be there already. A recording scene gets no server, ads or
/// analytics. Throws `std::runtime_error` with a line for the user.
void ProvideOnlineServices(Context& context, const Options& options);

}  // namespace pellora
