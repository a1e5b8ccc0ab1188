/*
 * Turns the sprite manifest into a lookup of sprites by path, and also makes sprites that have no
 * entry there. The catalog first creates the page textures and then gives each valid entry its
 * place on one of them, so sprites of one page share its texture. Points in a sprite count upwards
 * from its bottom left, while texture coordinates count downwards, so y is flipped wherever one is
 * turned into the other.
 */
#include "engine/gfx/sprite.h"

#include <map>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
constexpr Vec2 kWhiteSpriteSize{100, 100};

struct PageRecord {
  std::string file;
  int width = 0;
  int height = 0;
  bool opaque = false;

  void Members(JsonMembers& json) {
    json("file", file)("width", width)("height", height)("opaque", opaque);
  }
};

// The defaults of page, rect and size are refused by Add, while the four zeros of border and core
// pass, which makes these two optional.
struct SpriteRecord {
  int page = -1;
  std::vector<float> rect;
  std::vector<float> size;
  std::vector<float> border{0, 0, 0, 0};
  std::vector<float> core{0, 0, 0, 0};

  void Members(JsonMembers& json) {
    json("page", page)("rect", rect)("size", size)("border", border)("core", core);
  }
};

/// Every sprite of the asset build, by path.
class SpriteCatalog {
 public:
  // A failure is logged and not passed on. Sprites added before an error stay, and lookups of the
  // others give an empty sprite.
  SpriteCatalog() {
    const auto text = Resources().ReadText(kSpriteManifest);
    if (!text) {
      log::Error("{} is missing from {}", kSpriteManifest, Resources().Root());
      return;
    }
    try {
      json::Parse(*text, [this](const Json& manifest) { Read(manifest); });
    } catch (const JsonError& error) {
      log::Error("{} is broken: {}", kSpriteManifest, error.what());
    }
  }

  Sprite Find(std::string_view path) const {
    const auto found = sprites_.find(path);
    return found == sprites_.end() ? Sprite() : found->second;
  }

  // Goes through the whole map, so the names come out sorted, and those in deeper folders keep the
  // rest of their path.
  std::vector<std::string> NamesAfter(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [path, sprite] : sprites_) {
      if (path.starts_with(prefix)) names.push_back(path.substr(prefix.size()));
    }
    return names;
  }

 private:
  void Read(const Json& manifest) {
    json::ExpectObject(manifest);
    std::vector<PageRecord> pages;
    JsonMembers::Reading(manifest)("pages", pages);
    // The pages must come first, as Add looks up the texture by index and divides by its size.
    for (const PageRecord& page : pages) {
      pages_.push_back(Texture::Page(Resources().Root() + "/" + page.file, page.width, page.height,
                                     page.opaque));
    }
    json::WithMember(manifest, "sprites", [this](const Json& sprites) {
      json::ForEachMember(sprites, [this](const std::string& path, const Json& entry) {
        SpriteRecord record;
        json::Read(entry, record);
        Add(path, record);
      });
    });
  }

  void Add(const std::string& path, const SpriteRecord& record) {
    // These names bind by position and must keep the order of the fields in SpriteRecord.
    const auto& [page, rect, size, border, core] = record;
    if (page < 0 || page >= std::ssize(pages_) || rect.size() != 4 || size.size() != 2 ||
        border.size() != 4 || core.size() != 4) {
      log::Error("The sprite {} is broken in {}", path, kSpriteManifest);
      return;
    }
    const auto& texture = pages_[page];
    const Vec2 texel{1.f / texture->Width(), 1.f / texture->Height()};
    const Vec2 corner{rect[0], rect[1]};
    // The rect is left, top, width and height in texels. The core is left, top, right and bottom
    // within it, and becomes fractions counted from the bottom: in a rect of 100 by 50, a core of
    // 10, 5, 90, 40 runs from (0.1, 0.2) to (0.9, 0.9). Four zeros give a core without area, which
    // hides nothing.
    sprites_[path] = Sprite(std::make_shared<Sprite::Data>(
        Sprite::Data{.name = path,
                     .texture = texture,
                     .uv = {corner * texel, (corner + Vec2{rect[2], rect[3]}) * texel},
                     .size = {size[0], size[1]},
                     .border = {border[0], border[1], border[2], border[3]},
                     .core = {{core[0] / rect[2], 1 - core[3] / rect[3]},
                              {core[2] / rect[2], 1 - core[1] / rect[3]}}}));
  }

  std::vector<std::shared_ptr<Texture>> pages_;
  // The transparent comparison lets Find search by string_view without building a string.
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
  if (!texture) return {};
  // Read before the texture is moved into the data below.
  const Vec2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return Sprite(
      std::make_shared<Data>(Data{std::move(name), std::move(texture), kWholeTexture, size}));
}

// An empty sprite and points outside give 0, and a sprite without a texture is solid throughout.
float Sprite::AlphaAt(Vec2 point) const {
  if (!data_ || !kWholeTexture.Contains(point)) return 0;
  if (!data_->texture) return 1;
  const Rect& uv = data_->uv;
  return data_->texture->AlphaAt(Lerp(uv.min.x, uv.max.x, point.x),
                                 Lerp(uv.max.y, uv.min.y, point.y));
}

Sprite FindSprite(std::string_view path) { return AppLocal<SpriteCatalog>().Find(path); }

// Unlike FindSprite, which is silent, this logs a missing path, but it too returns an empty
// sprite.
Sprite LoadSprite(std::string_view path) {
  Sprite sprite = FindSprite(path);
  if (!sprite) log::ErrorOnce("The sprite {} is missing", path);
  return sprite;
}

std::vector<std::string> SpriteNamesIn(const std::string& folder) {
  return AppLocal<SpriteCatalog>().NamesAfter(folder + "/");
}

// Has no texture, so it draws as plain colour. With the whole sprite as its core, it can hide what
// lies under it in a DrawList when drawn solid and upright.
Sprite WhiteSprite() {
  static const Sprite white(std::make_shared<Sprite::Data>(Sprite::Data{
      .name = "white", .uv = kWholeTexture, .size = kWhiteSpriteSize, .core = kWholeTexture}));
  return white;
}

}  // namespace engine
