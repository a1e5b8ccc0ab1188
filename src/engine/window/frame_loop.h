#pragma once

namespace engine {

class Stage;
class Window;

/// Runs and shows the stage at its target frame rate until it quits. While the window is hidden
/// nothing is drawn and game time stands still, but a few frames a second keep wall-clock timers
/// up.
void RunFrameLoop(Stage& stage, Window& window);

}  // namespace engine
