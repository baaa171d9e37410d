/*
 * Looks for save trouble each frame and shows one notice at a time, sliding it in, holding it and
 * sliding it out. Failed preference writes are reported in the same way as trouble with the save
 * file. While a notice is up no further trouble is taken, so the next one waits its turn.
 */
#include "shell/save_notices.h"

#include <algorithm>

#include "core/language.h"
#include "core/save_file.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr float kShownSeconds = 10;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDistance = 320;

}  // namespace

void SaveNotices::Describe(Fields& fields) {
  fields("notSaved", notSaved)("damaged", damaged)("unreadable", unreadable);
}

void SaveNotices::WhenCreated() {
  if (!instance.Claim(this)) return Object().Destroy();
  TheWorld().KeepAcrossLoads(Object());
  // This one offset serves all three notices, so the scene has to place them alike.
  restingPlace = notSaved->offset;
}

void SaveNotices::EachFrame() {
  // The switches and a few marks of progress live in the preferences, which fail alike.
  const Preferences& preferences = TheWorld().Prefs();
  if (preferences.HasFailedToWrite()) {
    ReportSaveTrouble({SaveTrouble::Kind::NotSaved, preferences.Path()});
  }
  if (!shown) {
    const auto trouble = TakeSaveTrouble();
    if (!trouble) return;
    using enum SaveTrouble::Kind;
    shown = trouble->kind == NotSaved ? notSaved : trouble->kind == Damaged ? damaged : unreadable;
    const auto where = shown->Child("Where")->Need<Text>();
    where->text = trouble->where;
    where->font = LanguageFonts().For(CurrentLanguage());
    shown->Show();
    secondsShown = 0;
  }

  // No tween: every scene kills those as it starts.
  secondsShown += TheWorld().Time().realDelta;
  if (secondsShown >= kShownSeconds) {
    shown->Hide();
    shown->offset = restingPlace;
    shown = nullptr;
    return;
  }
  // At 9.9 s the nearer end is 0.1 s away, a third of the slide; eased that is about 0.70, which
  // leaves the notice some 95 units from its place.
  const float fromEitherEnd = std::min(secondsShown, kShownSeconds - secondsShown);
  const float arrived = Eased(Ease::OutCubic, std::clamp(fromEitherEnd / kSlideSeconds, 0.f, 1.f));
  shown->offset = restingPlace + Vec2{0, kSlideDistance * (1 - arrived)};
}

}  // namespace game
