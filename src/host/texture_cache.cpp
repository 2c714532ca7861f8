#include "host/texture_cache.h"

#include <future>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kelvado {
namespace {

/// For pictures that are not on screen: 16 MB.
constexpr std::int64_t kSparePixels = 4'000'000;

}  // namespace

void TextureCache::Prepare(std::span<const Sprite> sprites) {
  ++uses_;
  std::vector<std::pair<const Picture*, std::future<Surface>>> arts;
  std::vector<const Picture*> labels;
  for (const Sprite& sprite : sprites) {
    const Picture* picture = &sprite.picture;
    if (picture->type == Picture::Type::Fill) continue;
    const auto [entry, isNew] = entries_.try_emplace(*picture);
    entry->second.lastUse = uses_;
    if (!isNew) continue;
    if (picture->type == Picture::Type::Label) {
      labels.push_back(picture);
    } else {
      arts.emplace_back(picture, std::async([this, picture] { return rasteriser_.Art(*picture); }));
    }
  }
  if (arts.empty() && labels.empty()) return;

  for (const Picture* label : labels) Store(*label, [&] { return rasteriser_.Label(*label); });
  for (auto& art : arts) Store(*art.first, [&] { return art.second.get(); });
  Trim();
}

SDL_Texture* TextureCache::Find(const Picture& picture) const {
  return entries_.at(picture).texture.get();
}

void TextureCache::Store(const Picture& picture, const std::function<Surface()>& rasterise) {
  try {
    auto& texture = entries_.at(picture).texture;
    texture.reset(SDL_CreateTextureFromSurface(renderer_, rasterise().get()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  } catch (const std::runtime_error& error) {
    if (reported_.insert(error.what()).second) journal_.Error(error.what());
  }
}

void TextureCache::Trim() {
  std::multimap<std::int64_t, decltype(entries_)::iterator, std::greater<>> spareByRecency;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.lastUse != uses_) spareByRecency.emplace(entry->second.lastUse, entry);
  }
  std::int64_t pixels = 0;
  for (const auto& [lastUse, entry] : spareByRecency) {
    pixels += std::int64_t{entry->first.width} * entry->first.height;
    if (pixels > kSparePixels) entries_.erase(entry);
  }
}

}  // namespace kelvado
