#pragma once

#include "engine/core/event.h"
#include "platform/engine_names.h"

namespace pellora {

struct SignInRequest {
  bool email = false;
  bool fullName = false;
};

/// The sign-in of the platform's vendor.
class SignInService {
 public:
  virtual ~SignInService() = default;

  virtual bool IsSupported() const = 0;

  /// `done` learns whether the player signed in.
  virtual void LogIn(SignInRequest request, const Tracked& owner,
                     std::function<void(bool)> done) = 0;
};

/// The desktop has no vendor sign-in.
class NoSignIn final : public SignInService {
 public:
  bool IsSupported() const override { return false; }
  void LogIn(SignInRequest, const Tracked&, std::function<void(bool)> done) override {
    done(false);
  }
};

}  // namespace pellora
