#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "platform/engine_names.h"

namespace pellora {

class BtnTabCollection;
class GalleryTab;
class JourneyContentItem;

/// What the player has gathered, on two tabs: the journey's themes and tiles, and the gallery of
/// finished buildings.
class CollectionPage : public Component {
 public:
  /// The first one.
  static inline Handle<CollectionPage> Instance;

  /// Each does nothing while the other tab is chosen.
  void RefreshJourneyTab();
  void RefreshGalleryTab();

  void BtnJourneyClick();
  void BtnGalleryClick();

 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override { RefreshJourneyTab(); }
  void Start() override;

  void ShowTab(Object& content);

  Handle<Image> BG;
  Handle<BtnTabCollection> BtnCollection;
  Handle<BtnTabCollection> BtnGallery;
  Handle<ScrollView> scrollView;
  Handle<Object> ContentJourney;
  Template JourneyContentItemTemplate;
  Handle<pellora::GalleryTab> GalleryTab;
  std::vector<Handle<JourneyContentItem>> items;
};

}  // namespace pellora
