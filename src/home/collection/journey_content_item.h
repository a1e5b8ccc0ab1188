#pragma once

#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "state/models/chest_models.h"

namespace pellora {

class ThemeItem;
class TileItem;

/// One block of the journey: its themes, over the tiles of all its steps.
class JourneyContentItem : public Component {
 public:
  void SetData(const ContentChestBlock& contentChestBlock);
  void Refresh();

 private:
  static constexpr int maxTileColumn = 5;
  static constexpr int defaultTileColumn = 4;

  void Build() override;

  Handle<Text> Title;
  Template ThemeTemplate;
  Template TileTemplate;
  Handle<Object> ThemePanel;
  Handle<GridLayout> TilePanel;
  Handle<Object> Content;
  std::vector<Handle<ThemeItem>> themeItems;
  std::vector<Handle<TileItem>> tileItems;
};

}  // namespace pellora
