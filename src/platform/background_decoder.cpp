/*
 * Decodes pictures ahead of need on one worker thread and holds them until they are taken. Expect
 * replaces the list of work, Work goes through it in order, and Take or TakeReady hands out the
 * results. The lists and the sprite under way are shared under the mutex, which is released while
 * a picture is decoded.
 */
#include "platform/background_decoder.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t kBudgetBytes = 32 << 20;

}  // namespace

void BackgroundDecoder::Expect(std::vector<engine::SpriteRef> sprites) {
  const std::scoped_lock lock(mutex);
  std::erase_if(ready, [&](const auto& one) { return !std::ranges::count(sprites, one.first); });
  waiting.assign(sprites.begin(), sprites.end());
  if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { Work(stop); });
  changed.notify_all();
}

Pixels BackgroundDecoder::Take(const engine::SpriteRef& sprite) {
  std::unique_lock lock(mutex);
  // Keeps the worker from starting on it. If it is already under way, the wait below saves
  // decoding it twice.
  std::erase(waiting, sprite);
  changed.wait(lock, [&] { return underWay != sprite; });
  auto decoded = ready.extract(sprite);
  changed.notify_all();
  lock.unlock();
  return decoded ? std::move(decoded.mapped()) : DecodePicture(sprite->encoded);
}

std::optional<std::pair<engine::SpriteRef, Pixels>> BackgroundDecoder::TakeReady(
    std::size_t atMostBytes) {
  const std::scoped_lock lock(mutex);
  const auto fitting = std::ranges::find_if(
      ready, [&](const auto& one) { return one.second.argb.size() * 4 <= atMostBytes; });
  if (fitting == ready.end()) return {};
  auto taken = ready.extract(fitting);
  changed.notify_all();
  return std::pair(std::move(taken.key()), std::move(taken.mapped()));
}

void BackgroundDecoder::Work(std::stop_token stop) {
  std::unique_lock lock(mutex);
  while (changed.wait(lock, stop, [this] { return !waiting.empty() && HasRoom(); }) &&
         !stop.stop_requested()) {
    const engine::SpriteRef sprite = std::move(waiting.front());
    waiting.pop_front();
    if (ready.contains(sprite)) continue;

    underWay = sprite;
    lock.unlock();
    Pixels pixels = DecodePicture(sprite->encoded);
    lock.lock();
    ready.emplace(std::move(underWay), std::move(pixels));
    changed.notify_all();
  }
}

bool BackgroundDecoder::HasRoom() const {
  std::size_t bytes = 0;
  for (const auto& [sprite, pixels] : ready) bytes += pixels.argb.size() * 4;
  // Tested before a picture is begun, so the last may overshoot: at 31 MiB, one more of 8 makes
  // 39.
  return bytes < kBudgetBytes;
}

}  // namespace platform
