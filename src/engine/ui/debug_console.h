#pragma once

#include <cstdint>

#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"

namespace engine {

/// Shows the log over the game. It is hidden until F12 is pressed, which also hides it again. While
/// it lives, the log keeps `Debug` entries.
class DebugConsole : public Component {
 public:
  /// The name of the object that is shown and hidden.
  static constexpr const char* kPanelName = "IngameDebugConsole";

  /// Adds a console that outlives every scene.
  static DebugConsole& Install();

 private:
  void Build() override;
  void Update() override;

  void ShowLog();

  Handle<Object> panel_;
  Handle<ScrollView> list_;
  std::int64_t entriesShown_ = 0;
  log::DebugReader debugReader_;
};

}  // namespace engine
