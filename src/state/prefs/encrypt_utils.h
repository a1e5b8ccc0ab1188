#pragma once

#include "foundation/string_utils.h"

namespace pellora {

/// The cipher of the saved entries, which is the game's one string cipher.
using EncryptUtils = StringUtils;

}  // namespace pellora
