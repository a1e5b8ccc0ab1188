/*
 * Turns ids and names into sprite paths, looks the sprites up and remembers those it finds, with
 * one map for each kind in a single `Caches` object. The getters pass a key and a path to
 * `Cached`, which calls `FindSprite` only when the key is not known yet. `GetFlag` searches its
 * map itself first, because a missing flag has a substitute picture.
 */
#include "foundation/extensions/resource_extension.h"

#include <fmt/core.h>

#include <cctype>
#include <unordered_map>

#include "engine/core/context.h"
#include "engine/core/log.h"

namespace pellora::ResourceExtension {
namespace {

struct Caches {
  std::unordered_map<int, Sprite> dictThemeBlur;
  std::unordered_map<int, Sprite> dictTheme;
  std::unordered_map<int, Sprite> dictTile;
  std::unordered_map<std::int64_t, Sprite> dictGoldenTile;
  std::unordered_map<int, Sprite> dictReward;
  std::unordered_map<std::string, Sprite> dictThumbnail;
  std::unordered_map<std::string, Sprite> flags;
  std::unordered_map<std::string, Sprite> dictRankMedal;
};

Caches& Cache() { return AppLocal<Caches>(); }

// `type_identity_t` keeps `key` out of template deduction, so the map alone decides the key type
// and a literal such as "unknown" converts to a string.
template <class Key, class... Args>
Sprite Cached(std::unordered_map<Key, Sprite>& cache, const std::type_identity_t<Key>& key,
              fmt::format_string<const Args&...> format, const Args&... args) {
  if (const auto known = cache.find(key); known != cache.end()) return known->second;
  const std::string path = fmt::format(format, args...);
  const Sprite sprite = FindSprite(path);
  if (sprite) {
    // A miss is not stored, so the same key is searched for again on the next call.
    cache.emplace(key, sprite);
  } else {
    // Ids come from the server and from remote configuration, so this need not be our fault.
    log::WriteOnce(log::Level::Warning, "there is no sprite " + path);
  }
  return sprite;
}

}  // namespace

std::string TilePath(int tileId) { return fmt::format("Tiles/tile_{}", tileId); }

std::string GoldenTilePath(int tileId, int part) {
  return fmt::format("Tiles/Gold/tile_{}_{}", tileId, part);
}

std::string ThemePath(int themeId) { return fmt::format("Themes/theme_{}", themeId); }

std::string ThemeBlurPath(int themeId) { return fmt::format("Bg/bg_{}", themeId); }

std::string ThemeSkin(int themeId) { return fmt::format("theme_{}", themeId); }

Sprite GetTile(int tileId) { return Cached(Cache().dictTile, tileId, "{}", TilePath(tileId)); }

Sprite GetGoldenTile(int tileId, int part) {
  // The key is unique while `part` runs from 0 to 3: tile 5 with part 2 gives 5 * 4 + 2 = 22.
  // Widening before the multiplication keeps a large id from overflowing an int.
  return Cached(Cache().dictGoldenTile, std::int64_t{tileId} * kGoldenParts + part, "{}",
                GoldenTilePath(tileId, part));
}

Sprite GetTheme(int themeId) {
  return Cached(Cache().dictTheme, themeId, "{}", ThemePath(themeId));
}

Sprite GetThemeBlur(int themeId) {
  return Cached(Cache().dictThemeBlur, themeId, "{}", ThemeBlurPath(themeId));
}

Sprite GetGift(int giftType) {
  return Cached(Cache().dictReward, giftType, "rewards/gift_type_{}", giftType);
}

Sprite GetFlag(const std::string& flag) {
  auto& flags = Cache().flags;
  if (const auto known = flags.find(flag); known != flags.end()) return known->second;

  std::string path = "flags/";
  // The map keeps the spelling it was asked for, so "US" and "us" become two entries for one
  // picture. `tolower` needs a non-negative value, hence the unsigned letter.
  for (const unsigned char letter : flag) path += static_cast<char>(std::tolower(letter));
  if (const Sprite sprite = FindSprite(path)) return flags[flag] = sprite;
  // The substitute is stored under "unknown", not under `flag`.
  return Cached(flags, "unknown", "flags/unknown");
}

Sprite GetRankMedal(int rank) {
  if (rank > 3) return {};
  const char* const metal = rank == 1 ? "Golden" : rank == 2 ? "Silver" : "Bronze";
  const std::string path = fmt::format("leaderboard/{}Medal", metal);
  return Cached(Cache().dictRankMedal, path, "{}", path);
}

Sprite GetThumbnail(const std::string& path) {
  return Cached(Cache().dictThumbnail, path, "{}", path);
}

}  // namespace pellora::ResourceExtension
