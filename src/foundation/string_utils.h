#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pellora {

/// Text that the installation's cipher cannot have written.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct StringUtils {
  /// Blanks are not empty.
  static bool IsNullOrEmpty(const std::optional<std::string>& str) { return !str || str->empty(); }

  /// Two-key TripleDES in ECB mode under the MD5 of the `cipherKey` setting, as Base64. Equal
  /// texts give equal results. It keeps a save from casual editing; it does not keep a secret.
  static std::string Encrypt(std::string_view text);

  /// The inverse of `Encrypt`. Throws `CipherError`.
  static std::string Decrypt(std::string_view cipher);
};

}  // namespace pellora
