/*
 * Fills the context with the application's services in order of dependence: time and chance, the
 * main thread's queue, storage, and then the online services, which look up what storage has
 * provided.
 */
#include "app/services.h"

#include "app/online_services.h"
#include "engine/core/clock.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "foundation/kit/kit.h"
#include "state/audio/button_sfx.h"
#include "state/storage_services.h"

namespace pellora {
namespace {

void ProvideTimeAndChance(Context& context, const Options& options) {
  // Without a seed no source is provided at all.
  if (options.seed) context.Provide<SeedSource>(*options.seed);
  Clock& clock = context.Provide<Clock>();
  if (options.now) {
    clock.Set(*options.now);
    // With no offset, local time equals UTC, so a run with a set time does not depend on the
    // machine's time zone.
    clock.SetUtcOffset(0);
  }
}

}  // namespace

void ProvideServices(Context& context, const Options& options) {
  // Services end in reverse order: what the others use to their last moment comes first.
  ProvideTimeAndChance(context, options);
  context.Provide<MainThreadQueue>();
  const bool recording = !options.scene.empty();
  ProvideStorageServices(
      context, options.dataDir,
      {.throwAway = recording, .showNotifications = options.attended && !recording});
  context.Provide<kit::ButtonExtras>().add = [](Object& button) { button.Add<ButtonSfx>(); };

  ProvideOnlineServices(context, options);
}

}  // namespace pellora
