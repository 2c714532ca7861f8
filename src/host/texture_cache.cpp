/*
 * Maps pictures to textures and makes the missing ones before a frame is drawn. Prepare claims an
 * entry for each picture it needs, has art rasterised on worker threads while the calling thread
 * makes the labels, then copies the coloured versions and trims old entries. The renderer is used
 * on the calling thread alone. An entry without a texture marks a failure, which is not tried
 * again while the entry lasts.
 */
#include "host/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace kelvado {
namespace {

/// The room for pictures that are not on screen: enough for the belt beneath a drawer's pages.
constexpr float kSpareCanvases = 8;

using Job = std::packaged_task<Surface()>;

/// Shares the jobs out among a few threads, leaving a core to the caller's labels.
void WorkThrough(std::span<Job> jobs) {
  // The core count may be reported as 0, which still gives one worker; 8 cores give 7.
  const std::size_t cores = std::max(2u, std::thread::hardware_concurrency()) - 1;
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> crew;
  while (crew.size() < std::min(jobs.size(), cores)) {
    crew.emplace_back([&] {
      // The shared counter hands each job to one thread, and whoever finishes early takes the
      // next. The crew is joined before the counter goes.
      for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
      SDL_TLSCleanup();
    });
  }
}

Picture Uncoloured(Picture picture) {
  picture.colour = {};
  return picture;
}

}  // namespace

void Tint(SDL_Texture* texture, Rgba colour) {
  SDL_SetTextureColorMod(texture, colour.red, colour.green, colour.blue);
  SDL_SetTextureAlphaMod(texture, colour.alpha);
}

void TextureCache::Prepare(std::span<const Sprite> sprites, float pixelsPerUnit) {
  if (std::exchange(pixelsPerUnit_, pixelsPerUnit) != pixelsPerUnit) entries_.clear();
  // Entries claimed in this call carry this number, by which Trim tells them from the spare ones.
  ++uses_;
  std::vector<Picture> arts;
  std::vector<Picture> labels;
  std::vector<Picture> coloured;
  for (const Sprite& sprite : sprites) {
    const Picture& picture = sprite.picture;
    if (picture.type == Picture::Type::Fill || !Claim(picture)) continue;
    const Picture plain = Uncoloured(picture);
    if (picture != plain) coloured.push_back(picture);
    // An uncoloured picture was claimed just above, so claiming it again would wrongly say that it
    // exists. For a new colour, the white version is made only if it is not cached; once the copy
    // exists, the white one may age and be trimmed.
    if (picture == plain || Claim(plain)) {
      (plain.type == Picture::Type::Art ? arts : labels).push_back(plain);
    }
  }
  if (arts.empty() && labels.empty() && coloured.empty()) return;

  Rasterise(arts, labels);
  for (const Picture& picture : coloured) StoreColoured(picture);
  Trim();
}

SDL_Texture* TextureCache::Find(const Picture& picture) const {
  return entries_.at(picture).texture.get();
}

/// Marks the picture as in use, and returns whether it has yet to be made.
bool TextureCache::Claim(const Picture& picture) {
  const auto [entry, isNew] = entries_.try_emplace(picture);
  entry->second.lastUse = uses_;
  return isNew;
}

void TextureCache::Rasterise(std::span<const Picture> arts, std::span<const Picture> labels) {
  std::vector<Job> jobs;
  jobs.reserve(arts.size());
  // The jobs refer to the caller's pictures and to this list. The foreman is declared last, so it
  // is joined before the jobs are destroyed, even when an exception leaves early.
  for (const Picture& art : arts) jobs.emplace_back([this, &art] { return rasteriser_.Art(art); });
  std::vector<std::future<Surface>> results(jobs.size());
  std::ranges::transform(jobs, results.begin(), &Job::get_future);
  // Starting the threads takes a while, which the labels need not wait for.
  std::jthread foreman;
  if (!jobs.empty()) foreman = std::jthread(WorkThrough, std::span(jobs));

  for (const Picture& label : labels) Store(label, [&] { return rasteriser_.Label(label); });
  // get() waits for the job and rethrows its error here, where Store reports it as it does a
  // label's.
  for (std::size_t i = 0; i < arts.size(); ++i) Store(arts[i], [&] { return results[i].get(); });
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

void TextureCache::StoreColoured(const Picture& picture) {
  SDL_Texture* plain = Find(Uncoloured(picture));
  if (!plain) return;
  auto& texture = entries_.at(picture).texture;
  texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  picture.width, picture.height));
  if (!texture) return;
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);

  SDL_SetRenderTarget(renderer_, texture.get());
  Tint(plain, picture.colour);
  // The new texture's content is undefined, so the copy must overwrite it, alpha included, rather
  // than blend. Blending is restored below because the white version may itself be on screen.
  SDL_SetTextureBlendMode(plain, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, plain, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(plain, SDL_BLENDMODE_BLEND);
}

void TextureCache::Trim() {
  const Vec2 canvas = kCanvas.Size() * pixelsPerUnit_;
  const auto budget = static_cast<std::int64_t>(kSpareCanvases * canvas.x * canvas.y);
  std::multimap<std::int64_t, decltype(entries_)::iterator, std::greater<>> spareByRecency;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.lastUse != uses_) spareByRecency.emplace(entry->second.lastUse, entry);
  }
  std::int64_t pixels = 0;
  // Newest first. Erased entries still count, so once the budget is passed all older ones go too:
  // with room for 4 million pixels, spares of 3, 2 and 0.5 million leave just the first.
  for (const auto& [lastUse, entry] : spareByRecency) {
    pixels += std::int64_t{entry->first.width} * entry->first.height;
    if (pixels > budget) entries_.erase(entry);
  }
}

}  // namespace kelvado
