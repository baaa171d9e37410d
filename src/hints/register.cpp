/*
 * Enters the hint components in the registry under string names, and offers some of their methods
 * by name as well. Each string is paired by hand with its class or method, so renaming one in C++
 * leaves the registered name as it was.
 */
#include "hints/register.h"

#include "engine/scene/registry.h"
#include "hints/coin_count_text.h"
#include "hints/for_the_parts_below.h"
#include "hints/guide_manager.h"
#include "hints/hint_image.h"
#include "hints/hint_texts.h"

namespace game {

void RegisterHints(Registry& registry) {
  GiveHintJobsToThePartsBelow();
  // ShowHint, UnlockChosenTile and ResetTiles are not offered by name and stay with callers in
  // C++.
  registry.Add<HintImage>("HintImage")
      .Offers("HintButton", &HintImage::HintButton)
      .Offers("CloseHintDialog", &HintImage::CloseHintDialog)
      .Offers("OpenDialog", &HintImage::OpenDialog)
      .Offers("CloseHintUpDialog", &HintImage::CloseHintUpDialog)
      .Offers("Warp", &HintImage::Warp);
  // Offers nothing, but must be known all the same: IsHandOf accepts only objects that carry this
  // component.
  registry.Add<HintHand>("HintHand");
  registry.Add<HintButtonText>("HintButtonText");
  registry.Add<HintUpText>("HintUpText");
  registry.Add<HintDialog>("HintDialog").Offers("ChangeHintText", &HintDialog::ChangeHintText);
  registry.Add<JsonReader>("JsonReader");
  registry.Add<CoinCountText>("CoinCountText");

  registry.Add<GuideManager>("GuideManager")
      .Offers("PlayTapGuideAnim", &GuideManager::PlayTapGuideAnim)
      .Offers("PlayUseItemGuideAnim", &GuideManager::PlayUseItemGuideAnim)
      .Offers("PlayZoomItemGuideAnim", &GuideManager::PlayZoomItemGuideAnim)
      .Offers("PlayUseHintGuideAnim", &GuideManager::PlayUseHintGuideAnim)
      .Offers("PlaySwipeGuideAnim", &GuideManager::PlaySwipeGuideAnim)
      .Offers("GetSampleItem", &GuideManager::GetSampleItem)
      .Offers("RemoveSampleItem", &GuideManager::RemoveSampleItem)
      .Offers("OpenSideMenu", &GuideManager::OpenSideMenu);
  registry.Add<ClearGuideText>("ClearGuideText");
  registry.Add<ShowGuideButtonHandler>("ShowGuideButtonHandler");
}

}  // namespace game
