/*
 * Turns a building's configuration and the player's saved colours into sprite paths, sprites,
 * paint colours and whole pictures. ItemPath serves two purposes: it names the full-size sprite
 * and it is the key into the paint table, so its format has to agree with both. DrawSnapshot takes
 * its building from Find and asks ItemSprite for each saved item.
 */
#include "home/decoration/building_art.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/gfx/texture.h"
#include "engine/ui/image.h"
#include "foundation/constants.h"
#include "foundation/kit/palette.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora::building_art {
namespace {

constexpr std::string_view kPaintsFile = "buildings/paints.json";

/// 0xRRGGBB by the path of an item's sprite.
struct Paints {
  // A JsonError is logged and goes no further, so a bad table costs only paint colours: PaintOf
  // falls back to its default for a path that was not read.
  Paints() {
    try {
      json::Parse(Resources().ReadText(kPaintsFile).value_or(""),
                  [this](const Json& table) { json::Read(table, bySprite); });
    } catch (const JsonError& error) {
      log::Error("{} is broken: {}", kPaintsFile, error.what());
    }
  }

  OrderedMap<std::string, int> bySprite;
};

}  // namespace

const BuildingConfig* Find(int number) {
  const auto& buildings = RemoteConfigManager::Instance().BuildingConfigModels;
  // With 4 buildings, 0 to 3 give one, while -1 and 4 give null. The pointer leads into the
  // configuration's own list, so it lasts no longer than that list's elements.
  return number >= 0 && number < std::ssize(buildings) ? &buildings[number] : nullptr;
}

std::optional<std::string> ShortName(const BuildingConfig& config) {
  const std::size_t bar = config.name.rfind('_');
  // The last bar counts: "a_b_c" gives "c", and a name that ends in '_' gives an empty string, not
  // none.
  if (bar == std::string::npos) return std::nullopt;
  return config.name.substr(bar + 1);
}

std::string ItemPath(const BuildingConfig& config, const BuildingItem& item, int colour) {
  return fmt::format("buildings/{}/{}_{}", config.name, item.sprite, colour);
}

std::string ItemPathByType(const BuildingConfig& config, const BuildingItem& item, int level) {
  // For sprite "01_wall" and level 2, a build-type building gives a path ending in "01_wall_Cap2",
  // another one "01_wall_2".
  if (config.type != BuildType::Build) return ItemPath(config, item, level);
  return fmt::format("buildings/{}/{}_Cap{}", config.name, item.sprite, level);
}

std::vector<int> OptionsOf(const BuildingItem& item) {
  std::vector<int> colours;
  for (const std::string& option : item.options) colours.push_back(std::atoi(option.c_str()));
  return colours;
}

Sprite ItemSprite(const BuildingConfig& config, const BuildingItem& item, int colour,
                  Detail detail) {
  Sprite sprite;
  if (detail == Detail::Miniature) {
    sprite = FindSprite(fmt::format("miniatures/{}/{}_{}", config.name, item.sprite, colour));
  }
  // Reached for full detail, and also when a miniature is missing, so a small picture falls back
  // to the full sprite before it comes out empty.
  if (!sprite) sprite = FindSprite(ItemPath(config, item, colour));
  return sprite;
}

Color PaintOf(const BuildingConfig& config, const BuildingItem& item, int colour) {
  const int* const rgb = AppLocal<Paints>().bySprite.Find(ItemPath(config, item, colour));
  return rgb ? Color::Hex(*rgb) : palette::kReward.main;
}

void PlainImage(Object& object) {
  // The zero size is what DrawSnapshot tests for before it gives a copy its sprite's native size.
  object.sizeDelta = {};
  object.Add<Image>();
}

void DrawSnapshot(int number, Object& frame, const Template& image, Detail detail) {
  const BuildingConfig* const config = Find(number);
  const auto* const snapshot =
      PlayerPref::Instance().DictDecor.OrEmpty().Find(std::to_string(number));
  if (!config || !snapshot) return;

  for (const BuildingItem& item : config->item_details) {
    const int* const colour = snapshot->Find(item.sprite);
    // An item that the snapshot lacks is left out, whereas one saved with colour 0 is drawn in its
    // unpainted look.
    if (!colour) continue;
    Object& copy = frame.Instantiate(item.sprite, image);
    Image& picture = *copy.Get<Image>();
    picture.sprite = ItemSprite(*config, item, *colour, detail);
    if (copy.Size() == Vec2{}) picture.SetNativeSize();
    copy.SetLocalPosition({item.position.x, item.position.y});
  }
}

}  // namespace pellora::building_art
