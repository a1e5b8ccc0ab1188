#pragma once

#include <string>

#include "engine/gfx/sprite.h"
#include "platform/engine_names.h"

/// The sprites that are named by an id. Each gives an empty sprite when there is none; one that is
/// found is remembered for as long as the application runs.
namespace pellora::ResourceExtension {

/// The parts of a golden tile's gold.
inline constexpr int kGoldenParts = 4;

/// The rig that shows a theme won, with the skin `ThemeSkin` of its id.
inline constexpr const char* kThemeRig = "rigs/theme";

// The names of the pictures behind the ids.
std::string TilePath(int tileId);
std::string GoldenTilePath(int tileId, int part);
std::string ThemePath(int themeId);
std::string ThemeBlurPath(int themeId);
std::string ThemeSkin(int themeId);

Sprite GetTile(int tileId);

/// The gold of a tile that has lost `part` of its four parts.
Sprite GetGoldenTile(int tileId, int part);

Sprite GetTheme(int themeId);
Sprite GetThemeBlur(int themeId);
Sprite GetGift(int giftType);

/// The flag of a country code in either case, or else the unknown flag.
Sprite GetFlag(const std::string& flag);

/// Gold, silver or bronze; none beyond the third rank.
Sprite GetRankMedal(int rank);

Sprite GetThumbnail(const std::string& path);

}  // namespace pellora::ResourceExtension
