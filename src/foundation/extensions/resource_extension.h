#pragma once

#include <string>

#include "engine/gfx/sprite.h"
#include "platform/engine_names.h"

/// The sprites that are named by an id. Each gives an empty sprite when there is none; one that is
/// found is remembered for as long as the application runs.
namespace pellora::ResourceExtension {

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
