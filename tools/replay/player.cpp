/*
 * Turns names into pointer input. A name is matched to scene objects, those without a point to hit
 * are dropped, and the game is stepped until one can be reached; more than one at that moment is a
 * Failure. Taps and drags by name then end in PressAt, MoveTo and Release, which each pass one
 * pointer event to the screen and step the game so that it is handled. They share `finger`, the
 * last point pressed or moved to, which is where Release lets go.
 */
#include "replay/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/text.h"
#include "replay/aim.h"
#include "replay/lookup.h"

namespace replay {
namespace {

using namespace engine;

constexpr int kFramesBetweenAims = 3;
constexpr float kDragUnitsPerFrame = 25;
constexpr float kFaintest = 0.01f;

/// As a player would scroll to it. Says whether it had to.
bool BringIntoView(SceneObject& target) {
  if (!target.IsActive() || !target.Parent()) return false;
  const auto area = target.Parent()->Nearest<ScrollArea>();
  if (!area || AimAt(target)) return false;
  area->Reveal(target);
  return true;
}

/// A picture counts only where the name fits nothing else that is active.
Objects Reachable(Objects candidates) {
  // The order matters. Inactive objects go first, or an inactive button would rule out an active
  // picture of the same name. Pictures go before the aiming, so that a button that is covered for
  // now is waited for instead of its picture being tapped.
  std::erase_if(candidates, [](const auto& object) { return !object->IsActive(); });
  const auto isPicture = [](const auto& object) { return IsMerePicture(*object); };
  if (!std::ranges::all_of(candidates, isPicture)) std::erase_if(candidates, isPicture);
  std::erase_if(candidates, [](const auto& object) { return !AimAt(*object); });
  return candidates;
}

Objects PreferActive(Objects objects) {
  const auto isInactive = [](const auto& object) { return !object->IsActive(); };
  // If all are inactive they are all kept, so that a lookup can still find an object that is
  // switched off.
  if (!std::ranges::all_of(objects, isInactive)) std::erase_if(objects, isInactive);
  return objects;
}

Ref<SceneObject> OnlyOne(const Objects& objects, std::string_view name) {
  if (objects.empty()) throw Failure(fmt::format("there is no \"{}\" in the scene", name));
  if (objects.size() > 1) throw Failure(fmt::format("\"{}\" could be {}", name, Listed(objects)));
  return objects.front();
}

bool IsFadedOutAbove(const Ref<SceneObject>& object) {
  for (auto above = object; above; above = above->Parent()) {
    const auto group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && group->alpha <= kFaintest) return true;
  }
  return false;
}

bool IsSeen(const Ref<SceneObject>& object) {
  if (!object->IsActive()) return false;
  const auto graphic = object->Get<Graphic>();
  // An object without a graphic passes here and is judged by its activity and the canvas groups
  // alone.
  if (graphic && !(graphic->IsEnabled() && graphic->color.a > kFaintest)) return false;
  return !IsFadedOutAbove(object);
}

/// Where a player looks for it: a clear region counts as soon as what it lies on can be seen.
bool IsInSight(const Ref<SceneObject>& object) {
  return object->IsActive() && !IsFadedOutAbove(object);
}

/// Why none of the candidates can be tapped, for the likeliest few.
std::string WhyNoneIsReached(Objects fitting, std::string_view name) {
  // With nothing to explain, OnlyOne throws that there is no such object, so the text built below
  // has at least one reason.
  if (fitting.empty()) OnlyOne(fitting, name);
  std::ranges::stable_partition(fitting, [](const auto& object) { return object->IsActive(); });
  std::string reasons;
  for (std::size_t i = 0; i < std::min<std::size_t>(fitting.size(), 3); ++i) {
    reasons += (i > 0 ? "; " : "") + WhyUnreachable(*fitting[i]);
  }
  return reasons;
}

/// Steps until one of the candidates can be reached. They are asked for anew, as objects come and
/// go. A blind player waits only for the game to be idle, and then either reaches one or loses
/// the tap.
Ref<SceneObject> AwaitTarget(Player& player, std::string_view name,
                             const std::function<Objects()>& candidates) {
  if (player.blind) {
    const auto wouldBeLost = [](const Ref<SceneObject>& object) {
      return IsInSight(object) && !IsBehindAnotherControl(*object);
    };
    for (float waited = 0; waited < kPatienceSeconds; waited += kFrameSeconds) {
      // Checked frame by frame, so that the tap goes in the first idle frame in which something
      // can be reached.
      if (player.IsIdle()) {
        const Objects fitting = candidates();
        if (const Objects reached = Reachable(fitting); !reached.empty()) {
          // Several that are equally close fail at once; waiting does not go on in the hope that
          // one of them disappears.
          return OnlyOne(Closest(reached, name), name);
        }
        // What a list holds below the screen is scrolled to first, as anybody would.
        if (const Objects likeliest = PreferActive(fitting);
            likeliest.size() == 1 && BringIntoView(*likeliest.front())) {
          player.Step(kFramesBetweenAims);
          continue;
        }
        // One candidate that is in sight but takes no tap is enough to fail. Those that are
        // inactive, faded out or behind another control let the wait go on, as they may still come
        // free.
        if (std::ranges::any_of(fitting, wouldBeLost)) {
          throw Failure(fmt::format("a tap on \"{}\" once the game is idle would be lost: {}", name,
                                    WhyNoneIsReached(fitting, name)));
        }
      }
      player.Step();
    }
    throw Failure(fmt::format("\"{}\" never came into sight", name));
  }
  for (float waited = 0; waited < kPatienceSeconds; waited += kFramesBetweenAims * kFrameSeconds) {
    const Objects fitting = candidates();
    if (const Objects reached = Reachable(fitting); !reached.empty()) {
      return OnlyOne(Closest(reached, name), name);
    }
    // Scrolling is tried only when it is clear which object is meant. Whether it scrolled makes no
    // difference here, as the game is stepped either way.
    if (const Objects likeliest = PreferActive(fitting); likeliest.size() == 1) {
      BringIntoView(*likeliest.front());
    }
    player.Step(kFramesBetweenAims);
  }
  throw Failure(fmt::format("cannot tap \"{}\": {}", name, WhyNoneIsReached(candidates(), name)));
}

/// A picture that the kit gave a region of its own waits for that, whatever else lies there.
Objects TapTargets(std::string_view name) {
  Objects targets = Matches(name);
  // For `box/lid` this adds `box/lidTouch`. While such a region is active and is no mere picture
  // itself, Reachable drops a `lid` that is one, even if the region cannot be hit yet.
  std::ranges::copy(Matches(fmt::format("{}Touch", name)), std::back_inserter(targets));
  return targets;
}

}  // namespace

Ref<SceneObject> Player::Target(std::string_view name) {
  return AwaitTarget(*this, name, [name] { return TapTargets(name); });
}

void Player::Tap(std::string_view target) { Tap(*Target(target)); }

void Player::Tap(SceneObject& object) {
  const Ref target = &object;
  // Waiting steps the game, which may remove the object, so the reference is tested on every call.
  // Once it is gone there are no candidates, and the wait ends in a Failure.
  AwaitTarget(*this, object.Path(), [&] { return target ? Objects{target} : Objects{}; });
  PressAt(*AimAt(*target));
  // The finger follows a target that is still sliding or growing.
  if (target && !Reaches(*target, finger)) finger = AimAt(*target).value_or(finger);
  Release();
}

bool Player::CanTap(std::string_view target) { return !Reachable(TapTargets(target)).empty(); }

void Player::Drag(const std::vector<std::string>& targets) {
  std::vector<Vec2> points;
  for (const std::string& target : targets) {
    // Only the first target is waited for. All points are fixed before the finger goes down, so a
    // target that moves during the drag is not followed.
    points.push_back(points.empty() ? PointToPress(target) : PointOver(target));
  }
  DragAlong(points);
}

void Player::DragBy(std::string_view target, Vec2 distance) {
  const Vec2 from = PointToPress(target);
  DragAlong({from, from + distance});
}

Vec2 Player::PointToPress(std::string_view target) { return *AimAt(*Target(target)); }

Vec2 Player::PointOver(std::string_view target) const {
  const Objects reached = Reachable(Matches(target));
  // What cannot be hit can still be passed over, so its middle serves then. Object throws if the
  // name fits nothing or too much.
  return reached.empty() ? MiddleOf(*Object(target))
                         : *AimAt(*OnlyOne(Closest(reached, target), target));
}

void Player::TapAt(Vec2 point) {
  PressAt(point);
  Release();
}

void Player::DragAlong(const std::vector<Vec2>& points) {
  PressAt(points.at(0));
  for (std::size_t i = 1; i < points.size(); ++i) {
    // A stretch of 60 units takes ceil(60 / 25) = 3 frames, at 1/3, 2/3 and 3/3 of the way, so it
    // ends exactly on the point. Two equal points give no frames, and so no division by zero.
    const float frames = std::ceil((points[i] - points[i - 1]).Length() / kDragUnitsPerFrame);
    for (float frame = 1; frame <= frames; ++frame) {
      MoveTo(Lerp(points[i - 1], points[i], frame / frames));
    }
  }
  Release();
}

void Player::PressAt(Vec2 point) {
  TheScreen().PressPointer(finger = point);
  Step();
}

void Player::MoveTo(Vec2 point) {
  TheScreen().MovePointer(finger = point);
  Step();
}

void Player::Release() {
  TheScreen().ReleasePointer(finger);
  Step();
}

void Player::Type(std::string_view text) {
  if (!TheScreen().Typing()) throw Failure("no text field has the keyboard");
  TheScreen().TypeText(text);
  TheScreen().PressKey(EditKey::Enter);
  Step();
}

Ref<SceneObject> Player::Object(std::string_view name) const {
  // Being active counts before being close: for `box/lid`, an active `lid` deeper in the box wins
  // over an inactive direct child.
  return OnlyOne(Closest(PreferActive(Matches(name)), name), name);
}

bool Player::IsShown(std::string_view name) const {
  // One visible match is enough, so a name that fits several objects is no failure here, unlike in
  // Object.
  return std::ranges::any_of(Matches(name), IsSeen);
}

std::string Player::TextOf(std::string_view name) const {
  const auto object = Object(name);
  const auto texts = object->AllInTree<Text>();
  if (texts.empty()) throw Failure(object->Path() + " has no text");
  // A text that is running is preferred, as the first one in the tree may be switched off. If none
  // runs, the first still answers.
  const auto running = std::ranges::find_if(texts, [](auto text) { return text->IsRunning(); });
  return (running == texts.end() ? texts.front() : *running)->text;
}

std::string Player::Scene() const { return TheWorld().SceneName(); }

}  // namespace replay
