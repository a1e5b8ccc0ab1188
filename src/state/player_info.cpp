/*
 * Makes up the bots that a match shows as players. `Random` draws a name from the list in the
 * remote configuration, then lets a hash of that name pick the country, so nothing has to be
 * stored for a name to keep its country. `flags` hands out the very table that the pick uses.
 */
#include "state/player_info.h"

#include "engine/core/random.h"
#include "state/config/remote_config_manager.h"

namespace pellora {
namespace {

// Reordering these would give every bot another country.
constexpr std::string_view kFlags[] = {
    "pw", "py", "qa", "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se", "sg", "si", "sk", "sl",
    "sm", "sn", "so", "sr", "ss", "st", "sv", "sx", "sy", "sz", "tc", "td", "tg", "th", "tj", "tk",
    "tl", "tm", "tn", "to", "tr", "tt", "tv", "tw", "tz", "ua", "ug", "uk", "us", "uy", "uz", "ve",
    "vg", "vi", "vn", "vu", "ws", "xk", "ye", "za", "zm", "zw", "ad", "ae", "af", "ag", "ai", "al",
    "am", "ao", "ar", "as", "at", "au", "aw", "ax", "az", "ba", "bb", "bd", "be", "bf", "bg", "bh",
    "bi", "bj", "bm", "bn", "bo", "bq", "br", "bs", "bt", "bw", "by", "bz", "ca", "cc", "cd", "cf",
    "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cr", "cu", "cv", "cw", "cx", "cy", "cz", "de",
    "dj", "dk", "dm", "do", "dz", "ec", "ee", "eg", "eh", "er", "es", "et", "fi", "fj", "fk", "fm",
    "fo", "fr", "ga", "gb", "gd", "ge", "gg", "gh", "gi", "gl", "gm", "gn", "gq", "gr", "gt", "gu",
    "gw", "gy", "hk", "hn", "hr", "ht", "hu", "id", "ie", "il", "im", "in", "io", "iq", "ir", "is",
    "it", "je", "jm", "jo", "jp", "ke", "kg", "kh", "ki", "km", "kp", "kr", "kw", "ky", "kz", "la",
    "lb", "lc", "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mg", "mh",
    "mk", "ml", "mm", "mn", "mo", "mp", "mq", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz",
    "na", "ne", "nf", "ng", "ni", "nl", "no", "np", "nr", "nu", "nz", "om", "pa", "pe", "pf", "pg",
    "ph", "pk", "pl", "pn", "pr", "ps", "pt"};

/// FNV-1a, which unlike `std::hash` is the same everywhere.
std::uint32_t HashOf(std::string_view name) {
  // Each byte is taken as unsigned, because a signed `char` would give names beyond ASCII another
  // hash on some platforms. The product is meant to wrap at 32 bits.
  std::uint32_t hash = 2166136261u;
  for (const unsigned char letter : name) hash = (hash ^ letter) * 16777619u;
  return hash;
}

}  // namespace

PlayerInfo PlayerInfo::Random() {
  const auto& names = RemoteConfigManager::Instance().ShortNameModel.names;
  // With no names there is nothing to draw from, so a fixed bot is returned.
  if (names.empty()) return {"Ch3mpion", "unknown"};
  const std::string& drawn = names[SharedRandom().Next(static_cast<int>(names.size()))];
  // A new generator seeded with the hash makes the pick depend on the name alone, where the shared
  // one would vary it. The table's length counts too, so adding a flag can also move bots. Plain
  // `Random` would mean this method here, hence `engine::`.
  return {drawn, std::string(kFlags[engine::Random(HashOf(drawn)).Next(std::size(kFlags))])};
}

std::span<const std::string_view> PlayerInfo::flags() { return kFlags; }

}  // namespace pellora
