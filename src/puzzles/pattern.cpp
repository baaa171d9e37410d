/*
 * Lets a finger join circles by dragging and keeps one segment for each circle reached. Pressing a
 * circle starts the drag, entering another pins the last segment there and begins a new one, and
 * EachFrame stretches the newest to the pointer in between. Lifting the finger spells the
 * segments' numbers into the input and hands it to AnswerAction. Segments carry a CircleIdentifier
 * just as circles do, so Buttons has to tell them apart. The guide hand has a single sequence, and
 * each gesture kills the one before it.
 */
#include "puzzles/pattern.h"

#include <algorithm>
#include <cmath>
#include "core/sounds.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/screen.h"
#include "puzzles/answer_action.h"

namespace game {

namespace {

// Marks a segment that is destroyed but still among the children.
constexpr int kErased = -1;
/// A tapped circle this close to the middle of them all faces none.
constexpr float kNearTheMiddle = 60;

int NumberOf(const Ref<SceneObject>& circle) { return circle->Need<CircleIdentifier>()->id; }

/// Extends `drag` by circles not yet in it until their numbers have spelt all of `rest`. Numbers
/// above 9 take two digits, so there can be more than one way to begin.
bool Trace(std::string_view rest, const List<Ref<SceneObject>>& circles,
           List<Ref<SceneObject>>& drag) {
  // An empty answer also succeeds here, with no circles, so callers see the same empty list as for
  // an answer that cannot be drawn.
  if (rest.empty()) return true;
  for (const auto& circle : circles) {
    const std::string number = std::to_string(NumberOf(circle));
    // Take "112" with circles 1, 2 and 11. Starting with 1 leaves "12", where 1 is used up and
    // nothing else fits, so 1 is taken back; 11 then leaves "2", which fits.
    if (!rest.starts_with(number) || std::ranges::count(drag, circle) > 0) continue;
    drag.push_back(circle);
    if (Trace(rest.substr(number.size()), circles, drag)) return true;
    // Undoes the failed choice, so a failed search leaves the drag as it found it.
    drag.pop_back();
  }
  return false;
}

}  // namespace

void Pattern::Describe(Fields& fields) {
  Answer::Describe(fields);
  fields("develop", develop)("lineTemplate", lineTemplate)("lines", lines);
  fields("hand", hand)("answerObject", answerObject);
}

void Pattern::Validate(Complaints& complaints) const {
  Answer::Validate(complaints);
  if (!lineTemplate) complaints.push_back("it needs a lineTemplate");
  if (AnswerCircles().empty()) {
    complaints.push_back(fmt::format(
        "the answer \"{}\" cannot be drawn: it must name circles of the board, each once", answer));
  }
}

List<Ref<SceneObject>> Pattern::Buttons() const {
  auto circles = Object().Children();
  std::erase_if(circles, [&](const Ref<SceneObject>& child) {
    const auto identifier = child->Get<CircleIdentifier>();
    // Both tests on segments are needed: live ones are in lines, while erased ones have left it
    // but keep their mark until they are gone.
    return !identifier || identifier->id == kErased || std::ranges::count(lines, identifier) > 0;
  });
  return circles;
}

List<Ref<SceneObject>> Pattern::AnswerCircles() const {
  List<Ref<SceneObject>> drag;
  // The result can be ignored, because a failure leaves the list empty.
  Trace(answer, Buttons(), drag);
  return drag;
}

List<Vec2> Pattern::AnswerPoints() const {
  List<Vec2> points;
  for (const auto& circle : AnswerCircles()) points.push_back(circle->Position());
  return points;
}

void Pattern::WhenStarted() {
  pattern = SharedSound("pattern");
  pattern_incorrect = SharedSound("pattern_incorrect");
  for (const auto& object : Buttons()) {
    const auto circle = object->Need<CircleIdentifier>();
    auto events = object->Get<PointerEvents>();
    if (!events) events = object->Add<PointerEvents>();
    events->onDown.Add(this, [this, circle] { OnMouseDownCircle(*circle); });
    events->onEnter.Add(this, [this, circle] { OnMouseEnterCircle(*circle); });
    events->onUp.Add(this, [this] { OnMouseUpCircle(); });
  }
  if (hand) {
    // Recorded before the first gesture moves, shrinks and fades the hand. Until then
    // handPlacement is empty and PatternGuideAnim does nothing, as it does on a board without a
    // hand.
    handPlacement = *hand;
    handColor = hand->Need<Image>()->color;
  }
  PatternGuideAnim();
}

void Pattern::WhenEnabled() { PatternGuideAnim(); }

void Pattern::WhenDisabled() {
  patternGuideAnim.Pause();
  // A drag cut short is thrown away without being checked.
  if (std::exchange(unlocking, false)) EraseLines();
}

void Pattern::PatternGuideAnim() {
  if (!handPlacement) return;
  const auto picture = hand->Need<Image>();
  // An earlier gesture may have left the hand moved, shrunk and faded.
  static_cast<Placement&>(*hand) = *handPlacement;
  picture->color = handColor;
  // The hand shows a line only where one would be taken.
  patternGuideAnim.Kill();
  if (!IsReady() || IsSolved()) {
    picture->color.a = 0;
    return;
  }

  patternGuideAnim = NewSequence();
  // The target is worked out from the hand's present place, which is why that is restored first:
  // from x -150 it moves to 150.
  patternGuideAnim.Then(ScaleTo(hand, 0.8f, 0.7f))
      .Then(MoveToX(hand, -hand->Position().x, 1))
      .Then(FadeOut(picture, 0.7f))
      .Repeat(2);
}

void Pattern::HideGuide() {
  if (hand) hand->Hide();
}

void Pattern::EachFrame() {
  Answer::EachFrame();
  if (develop) LogInfo("ドラッグ問題のdevelopがtrueです");
  // StretchLastLine reads the last segment, so unlocking may be true only while there is one.
  if (unlocking) StretchLastLine(PointerOnBoard());
}

Vec2 Pattern::PointerOnBoard() const {
  // The pointer is converted to the board's own coordinates, then held within its bounds so that
  // the line does not run off the board.
  const Vec2 point = Object().ToWorld().Inverse().Point(TheScreen().Pointer().position);
  const Rect board = Object().Bounds();
  return {std::clamp(point.x, board.min.x, board.max.x),
          std::clamp(point.y, board.min.y, board.max.y)};
}

void Pattern::OnMouseDownCircle(const CircleIdentifier& circle) {
  unlocking = true;
  TrySetLineEdit(circle);
}

void Pattern::OnMouseEnterCircle(const CircleIdentifier& circle) {
  if (!unlocking) return;
  // Pins the old segment before a new one becomes the last. Over a circle already used no new one
  // is made, and the old one goes on following the finger.
  StretchLastLine(circle.Object().Position());
  TrySetLineEdit(circle);
}

void Pattern::OnMouseUpCircle() {
  // Lifting a finger without a drag in progress checks nothing.
  if (!std::exchange(unlocking, false)) return;
  input.clear();
  // Numbers are joined without a separator, so circles 11 and 2 give "112", the same as the answer
  // is written.
  for (const auto& line : lines) input += std::to_string(line->id);
  // A finger that was lifted where it came down joined nothing: a tap.
  const std::optional<Vec2> tapped =
      lines.size() == 1 ? std::optional(lines.front()->Object().Position()) : std::nullopt;
  // The tapped position was copied beforehand, so the gesture does not depend on the segments
  // outlasting the check.
  AnswerAction::instance->CheckAnswer(*this);
  if (tapped) ShowTheDragFrom(*tapped);
}

void Pattern::ShowTheDragFrom(Vec2 circle) {
  if (!handPlacement || !IsReady() || IsSolved()) return;
  const auto picture = hand->Need<Image>();
  static_cast<Placement&>(*hand) = *handPlacement;
  hand->SetPosition(circle);
  picture->color = handColor;
  // Across the circles to the one facing it; from the one in their middle, to the first.
  const auto circles = Buttons();
  Vec2 middle{0, 0};
  for (const auto& each : circles) middle += each->Position() / static_cast<float>(circles.Count());
  // Mirrors the circle through the average position: around (0, 0), a tap at (100, 50) leads to
  // (-100, -50). Near the middle that would hardly move the hand.
  const Vec2 across = (circle - middle).Length() < kNearTheMiddle ? circles.front()->Position()
                                                                  : middle * 2 - circle;
  patternGuideAnim.Kill();
  patternGuideAnim = NewSequence();
  patternGuideAnim.Then(ScaleTo(hand, 0.8f, 0.3f))
      .Then(MoveTo(hand, across, 0.8f))
      .Then(FadeOut(picture, 0.5f));
}

void Pattern::TrySetLineEdit(const CircleIdentifier& circle) {
  if (std::ranges::any_of(lines, [&](const auto& line) { return line->id == circle.id; })) return;
  pattern->Play();
  CreateLine(circle.Object().Position(), circle.id);
}

void Pattern::CreateLine(Vec2 position, int id) {
  const int behindTheCircles = Buttons().front()->SiblingIndex();
  const auto line = Object().AddCopyOf(*lineTemplate);
  // Takes the first circle's place among the siblings, which moves the circles after it. The board
  // must have at least one circle.
  line->SetSiblingIndex(behindTheCircles);
  line->SetPosition(position);
  line->size.y = 0;
  line->Show();
  // Listed at once, because Buttons takes any other child with an identifier for a circle.
  lines.push_back(line->Add<CircleIdentifier>());
  lines.back()->id = id;
}

void Pattern::StretchLastLine(Vec2 end) {
  SceneObject& line = lines.back()->Object();
  const Vec2 span = end - line.Position();
  line.size.y = span.Length();
  // The angle is measured from straight up, where the template points: a span of (0, 100) gives 0,
  // and (100, 0) gives -90, a quarter turn clockwise.
  line.rotation = Degrees(std::atan2(-span.x, span.y));
}

void Pattern::EraseLastLine() {
  // It lingers to the end of the frame, and must not be taken for a circle meanwhile.
  lines.back()->Object().Destroy();
  lines.back()->id = kErased;
  lines.pop_back();
}

void Pattern::EraseLines() {
  while (!lines.empty()) EraseLastLine();
}

void Pattern::Rerease() {
  if (!develop) EraseLines();
}

void Pattern::ShowAnswer() {
  EraseLines();
  if (answerObject) return answerObject->Show();
  for (const auto& circle : AnswerCircles()) {
    // Each segment ends where the next begins. The last keeps its zero length, so three circles
    // show two lines.
    if (!lines.empty()) StretchLastLine(circle->Position());
    CreateLine(circle->Position(), NumberOf(circle));
  }
}

}  // namespace game
