#include "host/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kelvado {
namespace {

/// For pictures that are not on screen: 16 MB.
constexpr std::int64_t kSparePixels = 4'000'000;

using Job = std::packaged_task<Surface()>;

/// A few threads that share the jobs out among themselves.
class Crew {
 public:
  explicit Crew(std::span<Job> jobs) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    while (threads_.size() < std::min(jobs.size(), cores)) {
      threads_.emplace_back([this, jobs] {
        for (std::size_t job = next_++; job < jobs.size(); job = next_++) jobs[job]();
        SDL_TLSCleanup();
      });
    }
  }

 private:
  std::atomic<std::size_t> next_ = 0;
  std::vector<std::jthread> threads_;
};

}  // namespace

void TextureCache::Prepare(std::span<const Sprite> sprites) {
  ++uses_;
  std::vector<const Picture*> arts;
  std::vector<const Picture*> labels;
  for (const Sprite& sprite : sprites) {
    const Picture* picture = &sprite.picture;
    if (picture->type == Picture::Type::Fill) continue;
    const auto [entry, isNew] = entries_.try_emplace(*picture);
    entry->second.lastUse = uses_;
    if (isNew) (picture->type == Picture::Type::Art ? arts : labels).push_back(picture);
  }
  if (arts.empty() && labels.empty()) return;

  std::vector<Job> jobs;
  jobs.reserve(arts.size());
  for (const Picture* art : arts) jobs.emplace_back([this, art] { return rasteriser_.Art(*art); });
  std::vector<std::future<Surface>> results(jobs.size());
  std::ranges::transform(jobs, results.begin(), &Job::get_future);
  Crew crew(jobs);

  for (const Picture* label : labels) Store(*label, [&] { return rasteriser_.Label(*label); });
  for (std::size_t i = 0; i < arts.size(); ++i) Store(*arts[i], [&] { return results[i].get(); });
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
