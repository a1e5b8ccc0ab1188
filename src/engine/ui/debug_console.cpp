/*
 * Shows the log in a panel that a key opens and closes. Install puts the component on a lasting
 * holder object, and Build makes the panel as a child of it. Update handles the key and calls
 * ShowLog only while the panel is open and the number of entries has changed.
 */
#include "engine/ui/debug_console.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr std::string_view kToggleKey = "F12";
// Full width, from 40% of the height up to the top.
constexpr Anchors kUpperPart{{0, 0.4f}, {1, 1}};
constexpr Color kBackdrop = Color::Hex(0x10151F, 0.92f);
constexpr float kHeaderHeight = 56;
constexpr TextStyle kLineStyle{.font = Font::Body, .size = 20, .align = Align::Left, .wrap = true};
constexpr std::size_t kLongestEntry = 600;

Color ColorOf(log::Level level) {
  switch (level) {
    case log::Level::Debug:
      return Color::Hex(0x8F9BAE);
    case log::Level::Info:
      return Color::Hex(0xDDE6F2);
    case log::Level::Warning:
      return Color::Hex(0xFFD34D);
    case log::Level::Error:
      return Color::Hex(0xFF8080);
  }
  return {};
}

// Serves as a change marker: ShowLog stores the sum, and Update refreshes once it differs.
std::int64_t EntriesWritten() {
  using enum log::Level;
  return log::Count(Debug) + log::Count(Info) + log::Count(Warning) + log::Count(Error);
}

}  // namespace

DebugConsole& DebugConsole::Install() {
  Object& holder = Stage::Current().Scene().AddChild("DebugConsole", Stretched());
  holder.KeepAcrossScenes(INT_MAX - 1);
  return holder.Add<DebugConsole>();
}

void DebugConsole::Build() {
  panel_ = object().AddChild(kPanelName, {.anchor = kUpperPart});
  // Only the panel is hidden. The holder with this component stays active, so Update can still
  // hear the key.
  panel_->SetActive(false);
  panel_->Add<Image>(WhiteSprite(), kBackdrop).takesTouches = true;
  panel_
      ->AddChild("header",
                 {.size = {0, kHeaderHeight}, .anchor = anchor::kAlongTop, .pivot = {0.5f, 1}})
      .Add<Text>("Log (F12 to close)", TextStyle{.size = 28});
  list_ = panel_->AddChild("entries", Stretched({.top = kHeaderHeight})).Add<ScrollView>();
  list_->Content().Add<VerticalLayout>(LayoutOptions{
      .padding = Insets::All(12), .spacing = {0, 6}, .fitHeight = true, .stretchChildren = true});
}

void DebugConsole::Update() {
  if (Input::Current().GetKeyDown(kToggleKey)) panel_->SetActive(!panel_->ActiveSelf());
  // Comes after the toggle, so entries gathered while the panel was closed appear in the frame
  // that opens it.
  if (panel_->ActiveSelf() && entriesShown_ != EntriesWritten()) ShowLog();
}

void DebugConsole::ShowLog() {
  // Counted before the history is read: an entry written in between costs one more refresh, while
  // the opposite order could leave it unshown.
  entriesShown_ = EntriesWritten();
  // Has to be measured before lines are added. One text size of tolerance applies: with a maximum
  // of 500, an offset of 480 still follows the end.
  const bool followsEnd = list_->Offset() >= list_->MaxOffset() - kLineStyle.size;
  const std::vector<log::Entry> entries = log::History();
  Object& content = list_->Content();
  // Line objects are reused, and their number only grows.
  while (content.Children().size() < entries.size()) {
    Object& line = content.AddChild("entry");
    line.Add<Text>("", kLineStyle);
    line.Add<LayoutItem>(LayoutItem::Rule::SizeToText);
  }
  for (std::size_t i = 0; i < content.Children().size(); ++i) {
    Text& line = *content.Children()[i]->Get<Text>();
    // Lines beyond the history are hidden and kept for later.
    line.SetActive(i < entries.size());
    if (i >= entries.size()) continue;
    line.SetText(entries[i].text.substr(0, kLongestEntry));
    line.color = ColorOf(entries[i].level);
  }
  if (followsEnd) list_->SetNormalizedPosition(1);
}

}  // namespace engine
