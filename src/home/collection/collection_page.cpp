/*
 * Switches the collection page between its two tabs and refreshes the one on show. Start builds a
 * journey row for each configured block, then opens the journey tab.
 */
#include "home/collection/collection_page.h"

#include "foundation/widgets/btn_tab_collection.h"
#include "home/collection/gallery_tab.h"
#include "home/collection/journey_content_item.h"
#include "state/config/remote_config_manager.h"

namespace pellora {

void CollectionPage::Awake() {
  if (!Instance) Instance = this;
}

void CollectionPage::Start() {
  BtnCollection->OnClick.Subscribe(*this, [this] { BtnJourneyClick(); });
  BtnGallery->OnClick.Subscribe(*this, [this] { BtnGalleryClick(); });
  for (const auto& block :
       RemoteConfigManager::Instance().ContentChestDataConfig.contentChestBlocks) {
    auto& row = *ContentJourney->Instantiate("JourneyContentItem", JourneyContentItemTemplate)
                     .Get<JourneyContentItem>();
    row.SetData(block);
    items.emplace_back(row);
  }
  BtnJourneyClick();
}

void CollectionPage::RefreshJourneyTab() {
  // The content's active flag doubles as the record of which tab is chosen.
  if (!ContentJourney->ActiveSelf()) return;
  // Before Start has made the rows the list is empty, so an early OnEnable passes harmlessly.
  for (const auto& row : items) row->Refresh();
}

void CollectionPage::RefreshGalleryTab() {
  if (GalleryTab->object().ActiveSelf()) GalleryTab->Refresh();
}

void CollectionPage::BtnJourneyClick() {
  ShowTab(*ContentJourney);
  RefreshJourneyTab();
}

void CollectionPage::BtnGalleryClick() {
  // The tab has to be shown first, since RefreshGalleryTab does nothing while it is inactive.
  ShowTab(GalleryTab->object());
  RefreshGalleryTab();
}

void CollectionPage::ShowTab(Object& content) {
  const bool isJourney = ContentJourney == &content;
  scrollView->SetContent(content);
  BtnCollection->SetSelected(isJourney);
  BtnGallery->SetSelected(!isJourney);
  ContentJourney->SetActive(isJourney);
  GalleryTab->SetActive(!isJourney);
}

}  // namespace pellora
