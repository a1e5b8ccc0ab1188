/*
 * Reads items and colours out of the names of a building's sprites, taking those that start with a
 * digit, such as "01_wall_2". The folder methods list the sprites afresh on each call.
 * GetColorOptions searches the member allFiles instead, which has to be filled beforehand, as no
 * method here does so.
 */
#include "home/decoration/map_generator.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "home/decoration/building_art.h"

namespace pellora {
namespace {

/// The '_' and the one digit that end a sprite's name.
constexpr std::size_t kColourSuffix = 2;

bool StartsWithDigit(const std::string& name) {
  return !name.empty() && name.front() >= '0' && name.front() <= '9';
}

std::vector<std::string> ItemSpritesOf(const std::string& mapName) {
  std::vector<std::string> names = SpriteNamesIn("buildings/" + mapName);
  std::erase_if(names, [](const std::string& name) { return !StartsWithDigit(name); });
  return names;
}

}  // namespace

std::string MapGenerator::GetItemPath(const BuildingConfig& config, const BuildingItem& item,
                                      int level) {
  return building_art::ItemPathByType(config, item, level);
}

std::vector<std::string> MapGenerator::GetAllFilesInFolder(const std::string& mapName) {
  std::vector<std::string> names = ItemSpritesOf(mapName);
  log::Info("all files: {}", ToJsonText(names));
  return names;
}

std::vector<std::string> MapGenerator::GetAllItemsInFolder(const std::string& mapName) {
  std::vector<std::string> items;
  for (const std::string& name : ItemSpritesOf(mapName)) {
    // "01_wall_2" loses its last two characters and becomes "01_wall"; this holds for one-digit
    // colours only.
    const std::string item = name.substr(0, name.size() - kColourSuffix);
    // "01_wall_1" and "01_wall_2" yield one entry, and items keep the order in which they were
    // first met.
    if (std::ranges::find(items, item) == items.end()) items.push_back(item);
  }
  return items;
}

std::vector<std::string> MapGenerator::GetColorOptions(const std::string& itemName) const {
  log::Info("GetColorOptions: {}", itemName);
  std::vector<std::string> options;
  if (!StartsWithDigit(itemName)) return options;
  for (const std::string& name : allFiles) {
    // In "01_wall_2" the second bar is at 7 and leaves "2". In a name without bars npos + 1 wraps
    // to 0, so the second search finds nothing either and the name is skipped.
    const std::size_t secondBar = name.find('_', name.find('_') + 1);
    if (!name.starts_with(itemName) || secondBar == std::string::npos) continue;
    const std::string rest = name.substr(secondBar + 1);
    options.push_back(rest.substr(0, rest.find('_')));
  }
  return options;
}

}  // namespace pellora
