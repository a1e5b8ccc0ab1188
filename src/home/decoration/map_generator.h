#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/models/decor_models.h"

namespace pellora {

/// For authors: lists what the sprites of a building offer, to write or check its model by.
class MapGenerator : public Component {
 public:
  static std::string GetItemPath(const BuildingConfig& config, const BuildingItem& item, int level);

  /// The item sprites of a building, such as "01_wall_2". Also logs them.
  static std::vector<std::string> GetAllFilesInFolder(const std::string& mapName);

  /// The items that those sprites show, such as "01_wall".
  static std::vector<std::string> GetAllItemsInFolder(const std::string& mapName);

  /// The colour indexes that `allFiles` has for an item.
  std::vector<std::string> GetColorOptions(const std::string& itemName) const;

  // The author's worksheet.
  int mapIndex = 0;
  Handle<Object> content;
  Template buildingItemTemplate;
  std::vector<Handle<Object>> list;
  std::vector<Handle<Object>> btnUpgrades;
  int minDiamondPerUpgrade = 0;
  int maxDiamondPerUpgrade = 0;
  std::vector<std::string> allFiles;
  std::vector<std::string> allItems;
};

/// A marker for authors.
class LotusItem : public Component {};

}  // namespace pellora
