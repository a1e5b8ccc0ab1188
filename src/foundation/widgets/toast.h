#pragma once

#include "engine/ui/text.h"
#include "foundation/pools/base_pool.h"

namespace pellora {

class PoolToast;

/// A short message that slides in from the top, stays a second and slides out.
class Toast : public Component {
 public:
  void SetPool(PoolToast& owner);

  /// Frees the toast to its pool, if it has one, at the end.
  void Show(const std::string& message);

 protected:
  void Build() override;

 private:
  void Slide();

  Handle<Text> text;
  Handle<PoolToast> pool;
};

/// Shows toasts. Its object fills the screen, in front of whatever they should be seen over.
class PoolToast : public BasePool<Toast> {
 public:
  /// The newest one.
  static inline Handle<PoolToast> Instance;

  PoolToast();

  void Show(const std::string& message);

 protected:
  void Awake() override;
};

}  // namespace pellora
