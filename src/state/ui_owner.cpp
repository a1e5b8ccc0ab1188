/*
 * Keeps one current UI owner for the application, paired with a lifetime so that `Find` returns
 * null once the implementing object is gone.
 */
#include "state/ui_owner.h"

#include "engine/core/context.h"

namespace pellora {
namespace {

struct CurrentUiOwner {
  UiOwner* owner = nullptr;
  Lifetime lifetime;
};

}  // namespace

UiOwner* UiOwner::Find() {
  const auto* current = FindService<CurrentUiOwner>();
  return current && current->lifetime.Alive() ? current->owner : nullptr;
}

void UiOwner::BecomeUiOwner(const Tracked& self) {
  AppLocal<CurrentUiOwner>() = {this, self.GetLifetime()};
}

}  // namespace pellora
