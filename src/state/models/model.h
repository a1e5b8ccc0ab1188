#pragma once

#include "platform/engine_names.h"

namespace engine {
class JsonMembers;
}

/// The models of remote configuration. Levels count from 0, and a list that is absent reads as
/// empty. Members marked "not read" belong to the format, but no feature uses them.
namespace pellora::Velkin::Model {}

namespace pellora {
using namespace Velkin::Model;  // NOLINT(google-build-using-namespace)
}  // namespace pellora
