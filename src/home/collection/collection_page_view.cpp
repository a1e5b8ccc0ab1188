/*
 * Builds the page as a wallpaper, a scroll view with both tab contents, and a header with the tab
 * buttons. The journey uses the scroll view's own content object, and the gallery is a second
 * child that ShowTab can swap in.
 */
#include "engine/ui/layout_group.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/btn_tab_collection.h"
#include "home/bars/navigation_bar.h"
#include "home/collection/collection_page.h"
#include "home/collection/gallery_tab.h"
#include "home/collection/journey_content_item.h"

namespace pellora {
namespace {

constexpr float kHeaderHeight = 224;

}  // namespace

void CollectionPage::Build() {
  Object& page = object();
  BG = kit::Background(page, "BG", "collection/wallpaper");

  // The bottom inset is 116 - 16 = 100, so the view reaches 16 behind the navigation bar.
  Object& view = page.AddChild(
      "scrollView", Stretched({.top = kHeaderHeight, .bottom = NavigationBar::kHeight - 16}));
  scrollView = view.Add<ScrollView>();
  ContentJourney = scrollView->Content();
  ContentJourney->name = "ContentJourney";
  ContentJourney->Add<VerticalLayout>(
      LayoutOptions{.padding = {0, 56, 0, 70}, .spacing = {0, 54}, .fitHeight = true});
  JourneyContentItemTemplate = [](Object& row) { row.Add<JourneyContentItem>(); };
  GalleryTab = view.AddChild("GalleryTab", Stretched()).Add<pellora::GalleryTab>();
  GalleryTab->SetActive(false);

  // At 224 + 16 = 240 high, the header overlaps the top of the view by 16, leaving no gap between
  // them.
  kit::Picture(page, "header", "collection/header",
               {{0, 0}, {0, kHeaderHeight + 16}, anchor::kAlongTop, {0.5f, 1}})
      .takesTouches = true;
  BtnCollection =
      kit::Tab(page, "BtnCollection", "Journey", {{-158, -160}, {300, 84}, anchor::kTop});
  BtnGallery = kit::Tab(page, "BtnGallery", "Gallery", {{158, -160}, {300, 84}, anchor::kTop});
}

}  // namespace pellora
