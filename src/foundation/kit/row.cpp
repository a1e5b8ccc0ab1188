/*
 * Measures the active children of a row and then places them around its centre, again on every
 * late update.
 */
#include <algorithm>

#include "foundation/kit/kit.h"

namespace pellora::kit {
namespace {

class RowLayout : public Component {
 public:
  explicit RowLayout(float spacing) : spacing_(spacing) {}

 protected:
  void LateUpdate() override {
    // Starting one spacing short cancels the one added after the last child: widths 100 and 50
    // with spacing 10 give 160. Centres then fall at -30 and 55.
    float width = -spacing_;
    for (const auto& child : object().Children()) {
      if (!child->ActiveSelf()) continue;
      if (Text* text = child->Get<Text>()) {
        text->style.shrinkToFit = false;
        text->style.wrap = false;
        child->sizeDelta.x = text->PreferredSize().x;
      }
      width += child->sizeDelta.x + spacing_;
    }

    float left = -width / 2;
    for (const auto& child : object().Children()) {
      if (!child->ActiveSelf()) continue;
      child->anchoredPosition.x = left + child->sizeDelta.x / 2;
      left += child->sizeDelta.x + spacing_;
    }
    // A line of 160 in a room of 80 gets scale 0.5; a row without width stays at 1.
    const float room = object().Size().x;
    object().SetScale(width > room && room > 0 ? room / width : 1);
  }

 private:
  float spacing_;
};

}  // namespace

Object& Row(Object& parent, std::string name, const Placement& placement, float spacing) {
  return parent.AddChild(std::move(name), placement).Add<RowLayout>(spacing).object();
}

}  // namespace pellora::kit
