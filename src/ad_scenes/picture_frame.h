#pragma once

#include "foundation/kit/kit.h"

namespace pellora {

/// Adds a gilt frame around blank paper of that size. Returns the paper, which crops what is put
/// on it.
inline Object& AddPictureFrame(Object& parent, Vec2 size) {
  constexpr Vec2 kMoulding{60, 60};
  Object& paper = parent.AddChild("paper", {.size = size});
  paper.Add<Image>(WhiteSprite(), palette::kPaper);
  paper.clipsChildren = true;
  kit::Picture(parent, "moulding", "promo/frame", {.size = size + kMoulding});
  return paper;
}

}  // namespace pellora
