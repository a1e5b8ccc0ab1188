/*
 * Binds the decoration tutorial and the pictures to their JSON keys, with each picture holding its
 * items and their positions. The picture keys use snake case while the tutorial's do not.
 */
#include "state/models/decor_models.h"

#include "engine/core/json.h"

namespace pellora::Velkin::Model {

void DecorTutorialConfigModel::Members(JsonMembers& json) {
  json("enabled", enabled);
  json("firstLevelToShow", firstLevelToShow);
  json("Version", Version);
  json("freeDiamond", freeDiamond);
  json("showHandAtItemIndex", showHandAtItemIndex);
}

void ItemPosition::Members(JsonMembers& json) {
  json("x", x);
  json("y", y);
}

void RequireBuildingItem::Members(JsonMembers& json) {
  json("name", name);
  json("level", level);
}

void BuildingItem::Members(JsonMembers& json) {
  json("sprite", sprite);
  json("position", position);
  json("levels", levels);
  json("lotus_per_upgrade", lotus_per_upgrade);
  // Optional, so an item without a requirement differs from one that requires level 0.
  json("require", require);
  json("options", options);
  json("btnUpgradePos", btnUpgradePos);
}

void BuildingConfig::Members(JsonMembers& json) {
  // `HasFullPic` goes by a picture's place in the list, not by this number.
  json("id", id);
  json("name", name);
  json("type", type);
  json("background_sprite", background_sprite);
  json("item_count", item_count);
  json("item_details", item_details);
}

}  // namespace pellora::Velkin::Model
