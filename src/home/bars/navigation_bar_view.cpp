/*
 * Builds the bar as a plank with one equal cell for each tab, and then the parts of a single tab.
 * The buttons are collected in navButtons as they are made, so their order is that of the table.
 */
#include <iterator>

#include "foundation/kit/kit.h"
#include "foundation/widgets/button_scale.h"
#include "home/bars/navigation_bar.h"

namespace pellora {

void NavigationBar::Build() {
  struct Tab {
    const char* name;
    const char* caption;
    const char* icon;
  };
  // Must keep the order of the pages, since ButtonOf finds a tab by page - 1.
  constexpr Tab kTabs[] = {{"TabDecor", "Decor", "icons/palette"},
                           {"TabHome", "Home", "icons/home"},
                           {"TabDaily", "Daily", "icons/calendar"},
                           {"TabCollection", "Collection", "icons/gallery"}};

  object().Place({{0, kHeight / 2}, {0, kHeight}, anchor::kAlongBottom});
  kit::Picture(object(), "plank", "home/nav_bar", Stretched()).takesTouches = true;

  const float share = 1.0f / std::size(kTabs);
  for (const Tab& tab : kTabs) {
    // The number of tabs made so far is this one's index: with four, the third starts at 0.25 * 2
    // = 0.5 and ends at 0.75.
    const float left = share * navButtons.size();
    Object& cell = object().AddChild(tab.name, {.anchor = {{left, 0}, {left + share, 1}}});
    navButtons.emplace_back(cell.Add<NavigationButton>(tab.caption, tab.icon));
  }
}

void NavigationButton::Build() {
  BG = kit::Picture(object(), "BG", "home/nav_selected", Stretched({0, -34, 0, 0})).object();
  // The tab starts unselected, with plate and caption hidden until SetSelected turns them on.
  BG->SetActive(false);
  Icon = kit::Picture(object(), "Icon", iconSprite_, {.size = {96, 96}}).object();
  TxtDesc = kit::Title(object(), "TxtDesc",
                       {.text = caption_,
                        .at = {0, 24},
                        .size = {160, 40},
                        .fontSize = 29,
                        .outline = palette::kNeutral.lip,
                        .anchor = anchor::kBottom});
  TxtDesc->SetActive(false);

  // The perch carries the offset, because ShowNotify resets the badge's own position to zero.
  Object& perch = object().AddChild("perch", {.at = {46, 28}});
  notify = kit::Badge(perch, "notify", "!", {}).object().Parent();
  notify->SetScale(0.8f);
  notify->SetActive(false);

  // The icon answers a tap; a swelling tab would cover its neighbours.
  kit::MakeButton(object());
  object().Get<ButtonScale>()->SetEnabled(false);
}

}  // namespace pellora
