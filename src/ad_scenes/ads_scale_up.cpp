/*
 * Checks the operator's fields one after another and, once all are good, hides the form and hands
 * the numbers to the paint controller. The first bad field ends the check and leaves the form open
 * under its message.
 */
#include "ad_scenes/ads_scale_up.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "ad_scenes/paint_controller.h"
#include "home/decoration/building_art.h"

namespace pellora {
namespace {

/// The field's number, if it holds nothing else but blanks around it and it is not negative.
template <class Number>
std::optional<Number> Read(const InputField& field) {
  std::string text = field.GetText();
  // With nothing but blanks, the search gives npos, and npos + 1 is 0, so the whole text goes.
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));

  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  // "1.5" read as an int stops at the dot and is refused; the finite check turns away "inf" and
  // "nan", which from_chars accepts for a float.
  if (failure != std::errc() || stop != end || !std::isfinite(number) || number < 0) return {};
  return number;
}

}  // namespace

void AdsScaleUp::Awake() {
  btnStart->onClick.Subscribe(*this, [this] { OnBtnStartClick(); });
  btnShowForm_->onClick.Subscribe(*this, [this] { form_->SetActive(true); });
}

void AdsScaleUp::OnBtnStartClick() {
  // Only an empty field gets its default; one that holds blanks is refused below.
  if (delay->GetText().empty()) delay->SetText("0.5");
  if (scaleUp->GetText().empty()) scaleUp->SetText("0.2");

  const auto picture = Read<int>(*map);
  if (!picture || !building_art::Find(*picture)) return ShowError("Input Map (0-4)");
  // An unreadable option becomes 0, which the range check refuses.
  const int colour = Read<int>(*option).value_or(0);
  if (colour < 1 || colour > PaintController::kColours) return ShowError("Input Option (1-3)");
  const auto wait = Read<float>(*delay);
  if (!wait) return ShowError("Input Delay (seconds)");
  const auto growth = Read<float>(*scaleUp);
  if (!growth) return ShowError("Input Scale Up (seconds)");

  err->SetActive(false);
  form_->SetActive(false);
  scenery_->SetActive(false);
  paintController->LoadScaleUpItem(*picture, colour, *wait, *growth);
}

void AdsScaleUp::ShowError(const std::string& message) {
  err->SetText(message);
  err->SetActive(true);
}

}  // namespace pellora
