/*
 * Asks the ad network for its state in each frame and mirrors it on screen, so that no copy of
 * that state is kept here. Taps go the other way: CloseSpot and AnswerConsent only tell the
 * network, and a later EachFrame shows the result. Two conditions set up at creation hold back
 * input while a form or promotion is not ready for it.
 */
#include "ads/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "core/busy.h"
#include "core/view_copy.h"
#include "engine/ui/text.h"
#include "services/ads.h"
#include "services/services.h"

namespace game {
namespace {

// The seconds left replace {0}, so each translation has to keep that placeholder.
const Translations kRewardIn{"あと{0}秒でごほうび", "Your reward in {0} s", "{0}초 후 보상",
                             "{0} 秒后获得奖励", "{0} 秒後獲得獎勵"};
const Translations kRewardEarned{"ごほうびゲット！閉じて続けよう", "Reward earned! Close to go on",
                                 "보상 획득! 닫고 계속하세요", "已获得奖励！关闭后继续",
                                 "已獲得獎勵！關閉後繼續"};
const Translations kPromotion{"お知らせ", "A word from us", "알림", "推荐", "推薦"};

services::Ads& Network() { return *services::Get().ads; }

bool Has(const std::vector<services::BannerPosition>& shown, services::BannerPosition position) {
  return std::ranges::find(shown, position) != shown.end();
}

}  // namespace

void AdOverlay::Describe(Fields& fields) {
  fields("topBanner", topBanner)("bottomBanner", bottomBanner)("spot", spot);
  fields("closeButton", closeButton)("countdown", countdown)("consentForm", consentForm);
  fonts.Describe(fields);
}

void AdOverlay::WhenCreated() {
  // A later copy leaves before it can register the busy conditions a second time.
  if (!instance.Claim(this)) return Object().Destroy();
  TheWorld().KeepAcrossLoads(Object());
  // The form shows at the next frame; a promotion takes no tap until it can be closed.
  BusyWhile(*this, [this] {
    const services::Ads& network = Network();
    const services::Ads::Spot* showing = network.Showing();
    return (network.IsAskingConsent() && !consentForm->IsActive()) ||
           (showing && !showing->CanClose());
  });
  // While a video's reward counts down, a tap on its picture does nothing yet; its close button
  // still closes it at once, reward or none.
  BusyWhile(
      *this,
      [] {
        // Covers rewarded promotions only, and ends once the reward is earned. Without a close
        // button there is nothing to exempt, and every tap is held back.
        const services::Ads::Spot* showing = Network().Showing();
        return showing && showing->format == services::AdFormat::Rewarded && !showing->HasEarned();
      },
      [this](const SceneObject& hit) { return closeButton && IsWithin(hit, *closeButton); });
}

void AdOverlay::EachFrame() {
  services::Ads& network = Network();
  const auto banners = network.BannersShown();
  topBanner->SetShown(Has(banners, services::BannerPosition::Top));
  bottomBanner->SetShown(Has(banners, services::BannerPosition::Bottom));
  consentForm->SetShown(network.IsAskingConsent());

  const services::Ads::Spot* showing = network.Showing();
  spot->SetShown(showing != nullptr);
  // `showing` is null when no promotion runs, and is dereferenced from here on. The close button
  // and the countdown keep their last state until the next one.
  if (!showing) return;
  closeButton->SetShown(showing->CanClose());
  const Language::Name language = CurrentLanguage();
  // Chosen anew in each frame along with the text, so a change of language takes effect while a
  // promotion is up.
  countdown->font = fonts.For(language);
  if (showing->format != services::AdFormat::Rewarded) {
    countdown->text = kPromotion.In(language);
  } else if (showing->HasEarned()) {
    countdown->text = kRewardEarned.In(language);
  } else {
    // Rounded up, so 4.2 seconds left read as 5, and 0 does not appear while any time remains.
    const int left =
        static_cast<int>(std::ceil(services::kRewardedSeconds - showing->secondsShown));
    // fmt checks format strings at compile time; this one is picked by language while running,
    // hence the runtime wrapper. A malformed translation would throw only here.
    countdown->text = fmt::format(fmt::runtime(kRewardIn.In(language)), left);
  }
}

void AdOverlay::CloseSpot() { Network().CloseSpot(); }

void AdOverlay::AnswerConsent(bool agreed) { Network().AnswerConsent(agreed); }

}  // namespace game
