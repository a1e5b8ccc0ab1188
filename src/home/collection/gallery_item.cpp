/*
 * Draws one building as a taped-up photograph with its name below. The print is built at a fixed
 * size and scaled as a whole, so SetWidth needs no new layout or drawing.
 */
#include "home/collection/gallery_item.h"

#include <cctype>

#include "engine/text/localization.h"
#include "foundation/kit/kit.h"

namespace pellora {
namespace {

using building_art::Detail;
using building_art::kPictureSize;

std::string CaptionOf(int id) {
  // An id without a building, or a building without a short name, gives an empty caption.
  const BuildingConfig* const config = building_art::Find(id);
  std::string name = config ? building_art::ShortName(*config).value_or("") : "";
  // The cast matters because toupper is undefined for negative char values.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return Localize(name);
}

}  // namespace

void GalleryItem::Build() {
  // Laid out at the picture's own width, and scaled to the cell as a whole.
  print_ = object().AddChild("print", {.size = {kPictureSize.x, kPictureSize.x * kHeightPerWidth}});
  kit::Picture(*print_, "paper", "collection/photo_paper", Stretched(Insets::All(-24)));
  frame = print_->AddChild("frame", {.at = {0, 86}});
  frame->SetScale(0.9f);
  kit::Picture(*print_, "tape", "collection/tape", {.at = {0, -10}, .anchor = anchor::kTop});
  Text& caption =
      kit::Caption(*print_, "caption",
                   {.at = {0, 114}, .size = {400, 90}, .fontSize = 60, .anchor = anchor::kBottom});
  caption.object().SetScale(2);
  caption_ = caption;
}

void GalleryItem::Start() {
  // Both id and isPreviewCapture must be set before this runs; a preview waits for a call to
  // LoadCapturedPicture.
  if (!isPreviewCapture) LoadCapturedPicture();
}

void GalleryItem::SetWidth(float cellWidth) {
  width = cellWidth;
  print_->SetScale(width / kPictureSize.x);
}

void GalleryItem::LoadCapturedPicture() {
  // Clears the previous drawing, so that a repeated call replaces the picture instead of stacking
  // another on it.
  for (const auto& child : frame->Children()) child->Destroy();
  building_art::DrawSnapshot(id, *frame, itemPicGalleryTemplate,
                             isPreviewCapture ? Detail::Full : Detail::Miniature);
  caption_->SetText(CaptionOf(id));
}

}  // namespace pellora
