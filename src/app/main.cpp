#include "app/application.h"
#include "app/game_window.h"
#include "app/run_program.h"
#include "engine/audio/sound_device.h"
#include "engine/window/frame_loop.h"
#include "engine/window/window.h"
#include "platform/files/data_folder.h"

namespace pellora {
namespace {

void Play(const Options& options) {
  // An unusable folder is reported before a window flashes up, and a missing display before the
  // game has begun.
  { const DataFolder trial(options.dataDir); }
  Window::RequireDisplay();

  Application application(options);
  application.context.Adopt<SoundDevice>(MakeSystemSoundDevice());

  // The window also hears SIGINT and SIGTERM, and reports them as it does its close button.
  Window window(GameWindowOptions(options.size));
  RunFrameLoop(application.stage, window);
}

}  // namespace
}  // namespace pellora

int main(int argc, char** argv) {
  return pellora::RunProgram(pellora::Program::Game, argc, argv, pellora::Play);
}
