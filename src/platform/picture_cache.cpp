#include "platform/picture_cache.h"

#include <malloc.h>

#include <algorithm>

#include "engine/base/log.h"
#include "platform/textures.h"

namespace platform {
namespace {

constexpr std::size_t kBudgetBytes = 40 << 20;
/// The driver keeps textures on the heap, where those let go of leave freed pages among the live
/// ones that still count as ours. Once this much has gone, the pages go back to the system. Doing
/// so takes two or three milliseconds, so it waits for a view's worth, not one picture's, and for
/// a still frame, which can spare the time; or for a scene's end, which lets go of all its
/// pictures at once.
constexpr std::size_t kReturnAfterBytes = 8 << 20;
constexpr std::size_t kSceneBytes = 1 << 20;
constexpr std::size_t kSmallestLevel = 5;
/// Up to two texels a pixel each way, the smoothing filter still reads them all.
constexpr float kMostTexelsPerPixel = 2 * 2;

}  // namespace

SDL_Texture* PictureCache::Find(const engine::SpriteRef& sprite, float pixelArea) {
  auto found = entries.find(sprite);
  if (found == entries.end()) found = entries.emplace(sprite, Load(sprite)).first;
  Entry& entry = found->second;
  entry.lastUsed = frame;
  if (entry.levels.empty()) return nullptr;

  std::size_t level = 0;
  for (float texels = static_cast<float>(entry.size.x * entry.size.y);
       texels > pixelArea * kMostTexelsPerPixel && level < kSmallestLevel; texels /= 4) {
    if (++level == entry.levels.size()) entry.levels.push_back(Halved(entry.levels.back().get()));
  }
  return entry.levels[level].get();
}

void PictureCache::Expect(std::vector<engine::SpriteRef> sprites) {
  std::erase_if(sprites, [this](const engine::SpriteRef& sprite) {
    if (!sprite) return true;
    const auto loaded = entries.find(sprite);
    if (loaded == entries.end()) return false;
    loaded->second.lastUsed = std::max(loaded->second.lastUsed, frame - 1);
    return true;
  });
  decoder.Expect(std::move(sprites));
}

void PictureCache::Trim() {
  const bool anyGone = std::erase_if(entries, [this](const auto& entry) {
                         if (!entry.first.expired()) return false;
                         releasedBytes += entry.second.Bytes();
                         return true;
                       }) > 0;
  std::size_t bytes = Bytes();
  while (bytes > kBudgetBytes) {
    const auto oldest =
        std::ranges::min_element(entries, {}, [](const auto& one) { return one.second.lastUsed; });
    if (oldest->second.lastUsed == frame) break;
    bytes -= oldest->second.Bytes();
    releasedBytes += oldest->second.Bytes();
    entries.erase(oldest);
  }
  if (anyGone && releasedBytes >= kSceneBytes) {
    malloc_trim(0);
    releasedBytes = 0;
  }
  ++frame;
}

void PictureCache::LoadAhead() {
  if (releasedBytes >= kReturnAfterBytes) {
    malloc_trim(0);
    releasedBytes = 0;
    return;
  }
  // Room is made by letting go of what was neither on show in the last frame nor expected.
  const std::uint64_t recent = frame == 0 ? 0 : frame - 1;
  std::size_t bytes = 0, keptBytes = 0;
  for (const auto& [sprite, entry] : entries) {
    bytes += entry.Bytes();
    if (entry.lastUsed >= recent) keptBytes += entry.Bytes();
  }
  if (keptBytes >= kBudgetBytes) return;
  auto decoded = decoder.TakeReady(kBudgetBytes - keptBytes);
  if (!decoded || decoded->first.use_count() == 1 || entries.contains(decoded->first)) return;

  Entry entry = Load(decoded->first, decoded->second);
  entry.lastUsed = recent;
  while (bytes + entry.Bytes() > kBudgetBytes) {
    const auto oldest =
        std::ranges::min_element(entries, {}, [](const auto& one) { return one.second.lastUsed; });
    bytes -= oldest->second.Bytes();
    releasedBytes += oldest->second.Bytes();
    entries.erase(oldest);
  }
  entries.emplace(decoded->first, std::move(entry));
}

std::size_t PictureCache::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& [sprite, entry] : entries) bytes += entry.Bytes();
  return bytes;
}

PictureCache::Entry PictureCache::Load(const engine::SpriteRef& sprite) {
  return Load(sprite, decoder.Take(sprite));
}

PictureCache::Entry PictureCache::Load(const engine::SpriteRef& sprite, const Pixels& pixels) {
  Entry entry{.size = {pixels.width, pixels.height}};
  if (pixels.argb.empty()) {
    engine::LogError("the picture {} is damaged", sprite->name);
  } else {
    entry.levels.push_back(Upload(gpu, pixels));
  }
  return entry;
}

Texture PictureCache::Halved(SDL_Texture* texture) {
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  Texture half = NewTexture(gpu, (width + 1) / 2, (height + 1) / 2, SDL_TEXTUREACCESS_TARGET);
  SDL_SetRenderTarget(gpu, half.get());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(gpu, texture, nullptr, nullptr);
  return half;
}

}  // namespace platform
