#include "app/services.h"

#include "engine/core/clock.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "platform/files/data_folder.h"
#include "platform/settings.h"
#include "platform/social/sign_in_service.h"

namespace pellora {
namespace {

void ProvideTimeAndChance(Context& context, const Options& options) {
  if (options.seed) context.Provide<SeedSource>(*options.seed);
  Clock& clock = context.Provide<Clock>();
  if (options.now) {
    clock.Set(*options.now);
    clock.SetUtcOffset(0);
  }
}

}  // namespace

void ProvideServices(Context& context, const Options& options) {
  // Services end in reverse order: what the others use to their last moment comes first.
  const DataFolder& folder = context.Provide<DataFolder>(options.dataDir);
  context.Provide<Settings>(Settings::Load(folder.Path()));
  ProvideTimeAndChance(context, options);
  context.Provide<MainThreadQueue>();

  context.Provide<SignInService, NoSignIn>();
}

}  // namespace pellora
