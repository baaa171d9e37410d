// A player who gives up and reads every hint.

#include <algorithm>
#include <numeric>

#include "ads/coins.h"
#include "core/save_data.h"
#include "hints/hint_image.h"
#include "replay/player.h"
#include "services/ads.h"
#include "shell/title_scene_manager.h"

namespace replay {
namespace {

using namespace game;

/// An answer cannot be had before the rest.
std::vector<int> InUnlockingOrder(const List<HintDetail>& tiles) {
  // Holds indexes into the tiles, which stay in their own order. With the answer first of three
  // tiles, the result is 1, 2, 0; the partition is stable, so the others keep their sequence.
  std::vector<int> order(tiles.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_partition(
      order, [&](int tile) { return tiles[tile].hintType != HintType::Type::Answer; });
  return order;
}

// An open tile is recognised by its place alone: a child of the hint image less than one unit from
// the button. The result is empty while the tile is closed.
Ref<SceneObject> OpenTileOn(const SceneObject& button, const HintImage& screen) {
  for (const auto& tile : screen.hintImage->Children()) {
    if ((tile->WorldPosition() - button.WorldPosition()).Length() < 1) return tile;
  }
  return {};
}

}  // namespace

void Player::UnlockHint(int tile) {
  const auto screen = The<HintImage>("/Hint/Panel/HintDialog");
  const SceneObject& button = *screen->hintButtons[tile];
  // Leaves before any coins are given or anything is tapped, so a tile that is already open can be
  // asked for again.
  if (OpenTileOn(button, *screen)) return;

  SaveData::SetInt("CoinCount", CoinBalance() + kCoinPrice);
  Tap(*screen->hintButtons[tile]);
  // A build that holds one stage alone has no coins to spend: there, a video is the only way.
  if (TitleSceneManager::IsSolo()) {
    Tap("HintDialog/Confirm/WatchButton");
    // Half a second more than the video lasts, before the tap that closes it.
    Wait(services::kRewardedSeconds + 0.5f);
    Tap("CloseSpot");
  } else {
    Tap("HintDialog/UseCoinButton");
  }
  // ZoomHint does not wait for a tile to open but fails at once, so the wait belongs here.
  WaitUntil([&] { return static_cast<bool>(OpenTileOn(button, *screen)); }, "the tile to open");
}

void Player::ZoomHint(int tile) {
  const auto screen = The<HintImage>("/Hint/Panel/HintDialog");
  const auto open = OpenTileOn(*screen->hintButtons[tile], *screen);
  if (!open) throw Failure(fmt::format("hint tile {} is not open", tile));
  Tap(*open);
}

void Player::ReadHints(const std::function<void(const std::string& page)>& look) {
  constexpr float kLookSeconds = 1.5f;
  const auto lookAt = [&](const std::string& page) {
    // Waits even when there is no `look`, so that the replay keeps the same timing with and
    // without one.
    Wait(kLookSeconds);
    if (look) look(page);
  };

  Tap("/Hint/HintButton");
  const List<HintDetail>& tiles = The<HintImage>("/Hint/Panel/HintDialog")->Tiles();
  for (const int tile : InUnlockingOrder(tiles)) UnlockHint(tile);
  lookAt("tiles");
  // Goes by the tiles' own order, not by that of unlocking, so "zoom0" is the first tile even if
  // it was opened last.
  for (int tile = 0; tile < tiles.Count(); ++tile) {
    ZoomHint(tile);
    lookAt(fmt::format("zoom{}", tile));
    Tap("CloseZoom");
  }
  Tap("TextHintButton");
  lookAt("text");
  Tap("TextHint/CloseButton");
  Tap("CloseHints");
}

}  // namespace replay
