#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/models/decor_models.h"

namespace pellora {

/// One item of a building, with the button that offers to paint it. It knows nothing of the screen
/// that it stands on, and saves nothing: that screen follows its events.
class BuildingItemControl : public Component {
 public:
  /// The template of an item.
  static void Fill(Object& view) { view.Add<BuildingItemControl>(); }

  /// Adds a copy of `source` to `picture`, at the item's place and in front of the others, fading
  /// in. With `isBackground` it has no button on show.
  static BuildingItemControl& AddTo(Object& picture, const Template& source,
                                    const BuildingConfig& config, const BuildingItem& item,
                                    int colour, bool isBackground);

  static std::string GetItemPath(const BuildingConfig& config, const BuildingItem& item, int level);

  Handle<Button> btnUpgrade;
  Handle<Image> content;

  int currentLevel = 0;     ///< The item's colour; 0 is unpainted.
  int previewLevel = 0;     ///< The colour last previewed.
  bool isPainting = false;  ///< `currentLevel` is still fading in.

  const BuildingItem* buildingItem = nullptr;
  const BuildingConfig* buildingConfig = nullptr;

  Event<> onClicked;         ///< On its button, or on a solid pixel of it.
  Event<bool> onPreviewing;  ///< A preview begins or ends.
  Event<> onCommitted;       ///< `OnPaint` has set `currentLevel`.
  Event<> onPainted;         ///< The colour of `OnPaint` or `Paint` is fully there.
  Event<> onUpgradeCompleted;

  /// A painted item keeps an invisible button, by which it can be repainted.
  void SetBuildingItem(const BuildingConfig& config, const BuildingItem* item, int idx,
                       bool isBackground);

  void OnBtnUpgradeClick() { onClicked.Raise(); }

  void ShowPreview(int selectedIndex, bool showMask);
  void ClearPreview();
  void ShowMask(bool v) { content->striped = v; }

  /// Commits the player's choice. A colour that is being previewed is there at once.
  void OnPaint(int selectedIndex);

  /// Paints for show. A colour that has no sprite never finishes.
  void Paint(int colorIndex, float fadeTime);

 private:
  void Build() override;
  void Awake() override;

  /// False, with nothing started, when that colour has no sprite.
  bool FadeTo(int colour, float seconds, Action done = {});
  void Pulse();
  void FinishPaint();

  Handle<Text> price_;
  int shownLevel_ = 0;  ///< What `content` shows, or is fading to.
  Sequence pulse_;
};

}  // namespace pellora
