#pragma once

namespace pellora {

struct LogUtils {
  /// The game's debug trace, which is silent. What must be seen goes to `engine::log`.
  template <class T>
  static void Log(const T& /*obj*/) {}
};

}  // namespace pellora
