#pragma once

#include "app/options.h"
#include "engine/core/context.h"
#include "engine/scene/stage.h"

namespace pellora {

/// The whole game, short of a window and a sound card: its services and its stage, with the first
/// scene due in the first frame. Destroying it quits the game, after which another can be made.
class Application {
 public:
  /// Throws `std::runtime_error`, with a line for the user, when the game cannot start.
  explicit Application(const Options& options);

  // In this order, since the objects on the stage use the services until they are gone.
  Context context;
  Stage stage;
};

}  // namespace pellora
