#pragma once

#include <vector>

#include "foundation/dialog/base_dialog.h"
#include "foundation/widgets/btn_tab_collection.h"
#include "home/leaderboard/board_tab.h"

namespace pellora {

/// A tall dialog with a board behind each of its tabs. It takes the top bar's room, and only its
/// button closes it.
class BoardDialog : public DialogBase {
 protected:
  struct Looks {
    std::string title;
    std::string banner;  ///< A sprite.
    std::string motto;   ///< Written on the banner.
  };

  /// For `Build`: all but the tabs. Returns the panel.
  Object& BuildBoard(const Looks& looks);

  /// For `Build`: the next tab to the right, and its button. The first is the one selected.
  template <class Tab, class... Args>
  void AddTab(std::string name, std::string buttonName, const std::string& label, Args... args) {
    Adopt(scroll_->object().AddChild(std::move(name), Stretched()).Add<Tab>(args...),
          std::move(buttonName), label);
  }

  void Awake() override;

 private:
  struct Page {
    Handle<BtnTabCollection> button;
    Handle<BoardTab> tab;
  };

  bool ClosesOnTouchOutside() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

  void Adopt(BoardTab& tab, std::string buttonName, const std::string& label);
  void Select(std::size_t index);

  std::vector<Page> pages_;
  Handle<Object> tabBar_;
  Handle<ScrollView> scroll_;
};

/// Last week's best of the world, of the player's country and among the player's friends.
class DialogLeaderboard final : public BoardDialog {
 private:
  void Build() override;
};

/// The weekly race of win streaks.
class DialogFortunePathLeaderBoard final : public BoardDialog {
 private:
  void Build() override;
  void Awake() override;

  Handle<Button> btnInfo;
};

}  // namespace pellora
