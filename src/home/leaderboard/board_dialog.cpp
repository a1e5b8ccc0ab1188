/*
 * Lets the buttons gathered in pages_ by Build switch between boards, showing one and hiding the
 * rest, and keeps the user info bar hidden for as long as the dialog is open.
 */
#include "home/leaderboard/board_dialog.h"

#include "home/gui_manager.h"

namespace pellora {

void BoardDialog::Awake() {
  DialogBase::Awake();
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    pages_[i].button->OnClick.Subscribe(*this, [this, i] { Select(i); });
  }
}

void BoardDialog::OnEnable() {
  DialogBase::OnEnable();
  GUIManager::Instance->HideUserInfo();
}

void BoardDialog::OnDisable() {
  // The manager may already be gone when the scene is torn down.
  if (GUIManager::Instance) GUIManager::Instance->ShowUserInfo();
}

void BoardDialog::Select(std::size_t index) {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    pages_[i].button->SetSelected(i == index);
    pages_[i].tab->SetActive(i == index);
  }
}

void DialogFortunePathLeaderBoard::Awake() {
  BoardDialog::Awake();
  btnInfo->onClick.Subscribe(*this, [] { GUIManager::Instance->ShowWeekScoreInfo(); });
}

}  // namespace pellora
