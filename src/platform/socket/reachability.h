#pragma once

namespace pellora {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

/// Whether the device has a network over which the game server could be reached.
class Reachability {
 public:
  virtual ~Reachability() = default;

  /// Cheap enough to ask every frame.
  virtual NetworkReachability Current() = 0;

  bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
};

}  // namespace pellora
