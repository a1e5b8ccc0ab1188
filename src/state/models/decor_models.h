#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/models/model.h"

namespace pellora::Velkin::Model {

struct DecorTutorialConfigModel {
  bool enabled = false;
  int firstLevelToShow = 0;  ///< The tutorial is due at exactly this level.
  int Version = 0;           ///< Not read.
  int freeDiamond = 0;       ///< Given on a first run, when the tutorial is due at level 0.
  int showHandAtItemIndex = 0;

  void Members(JsonMembers& json);
};

struct ItemPosition {
  float x = 0;
  float y = 0;

  void Members(JsonMembers& json);
};

/// The item whose sprite's name starts with `name` must have reached `level`.
struct RequireBuildingItem {
  std::string name;
  int level = 0;

  void Members(JsonMembers& json);
};

struct BuildingItem {
  std::string sprite;
  ItemPosition position;
  int levels = 0;
  int lotus_per_upgrade = 0;  ///< The first paint's price in diamonds.
  std::optional<RequireBuildingItem> require;
  std::vector<std::string> options;  ///< Colour indexes as text. "0" is not offered.
  ItemPosition btnUpgradePos;

  void Members(JsonMembers& json);
};

/// One picture to decorate.
struct BuildingConfig {
  int id = 0;
  std::string name;  ///< The folder of its sprites.
  int type = 0;      ///< A `BuildType`.
  std::string background_sprite;
  int item_count = 0;  ///< Not read.
  std::vector<BuildingItem> item_details;

  void Members(JsonMembers& json);
};

}  // namespace pellora::Velkin::Model
