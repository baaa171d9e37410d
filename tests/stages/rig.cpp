/*
 * Builds a small world around one registered stage class, runs it through simulated time and
 * compares its durations, sounds and effects with the rows of a table. Each row is mounted through
 * MountAny, which restarts the world, so one row's state does not reach the next. The view, the
 * puzzle, the completion count and the sound log are shared by the methods and set up again by
 * each mount. A test therefore mounts first, then performs or passes time, and reads Heard or the
 * count last.
 */
#include "stages/rig.h"

#include <fmt/format.h>

#include <algorithm>

#include "actions/answer_animation.h"
#include "actions/families/cut_scene.h"
#include "actions/families/input_feedback.h"
#include "actions/families/loops.h"
#include "actions/touch_animation.h"
#include "actions/wrong_answer_animation.h"
#include "ads/banners.h"
#include "core/door.h"
#include "core/fade_manager.h"
#include "core/game_manager.h"
#include "core/item_dialog.h"
#include "core/particle_manager.h"
#include "core/room.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "engine/ui/text.h"
#include "puzzles/order.h"
#include "stages/register.h"

namespace stage_test {
namespace {

/// A routine's wait and a sequence's start each round up to a frame.
constexpr double kSlack = 0.035;
// In simulated seconds. An action that never ends then fails its row on the duration instead of
// hanging the run.
constexpr double kLongestAction = 60;
constexpr int kFlagCount = 60;

// Null when the component is not a T, so callers can use the result as a condition.
template <class T>
T* As(Component& component) {
  return dynamic_cast<T*>(&component);
}

/// It takes its place as the scene's one, but never runs.
template <class T>
Ref<T> AddManager(SceneObject& hidden) {
  const Ref<T> manager = hidden.Add<T>();
  T::instance.Claim(manager.Get());
  return manager;
}

void AddSound(SceneObject& group, const std::string& name) {
  group.AddChild(name)->Add<SoundSource>()->clip = std::make_shared<Clip>(Clip{name, 0.5f});
}

// The Order is switched off at once and serves as a holder of the answer and the door for the
// mounted class.
void AddPuzzle(SceneObject& object, const std::string& answer, const Ref<SceneObject>& door) {
  const auto order = object.Add<Order>();
  order->SetEnabled(false);
  order->answer = answer;
  order->openTouch = door;
}

Ref<SceneObject> AddView(SceneObject& wall, std::string name) {
  const auto view = wall.AddChild(std::move(name));
  view->Add<Canvas>();
  view->Add<CanvasGroup>();
  return view;
}

/// Its elements hang below its own object, so that it takes them along when it hides.
Ref<SceneObject> AddOpeningObject(SceneObject& guide) {
  const auto opening = guide.AddChild("OpeningAnim");
  opening->Add<CanvasGroup>();
  opening->AddChild("SkipButton")->Add<RichText>();
  opening->AddChild("!")->Add<Image>();
  return opening;
}

/// Each road's own order of preparing and playing.
void Start(Action& action) {
  // The casts are tried in turn, and the last one is to a reference: an action of some other kind
  // throws std::bad_cast here instead of being passed over.
  if (auto* touch = As<TouchAnimation>(action)) {
    touch->ReadySE();
    touch->Play();
  } else if (auto* answer = As<AnswerAnimation>(action)) {
    answer->Ready();
    answer->Play();
  } else if (auto* wrong = As<WrongAnswerAnimation>(action)) {
    wrong->ReadySE();
    wrong->Play();
  } else if (auto* feedback = As<SwitchFeedback>(action)) {
    feedback->Play(0, 1);
  } else {
    dynamic_cast<GetItemAnimation&>(action).PlayGetItem();
  }
}

}  // namespace

// The parameter has the member's name and has been moved from by the time the body runs, so the
// body must say `this->stage`. The clear scene gets an empty builder so that an action that leaves
// the stage has a scene to arrive in.
Rig::Rig(std::string stage) : stage(std::move(stage)) {
  RegisterGameClasses(classes);
  scenes.builders[ClearSceneOf(this->stage)] = [](SceneObject&) {};
}

// The order matters. The world is restarted before anything is added, sounds come before the
// managers that look one up, and the class gets its elements and its puzzle while its tree is
// still detached. Only then does the world adopt the tree, and the animation is made ready after
// that.
Component& Rig::MountAny(const std::string& name, const Settings& settings,
                         const std::string& answer) {
  Restart();
  completions = 0;
  AddSounds();
  AddManagers();
  world->AddRoot("Black")->Add<Image>()->color = kBlack.WithAlpha(0);

  // Classes are registered under stage and name together, as in "SantaHouse.UseSaw". A misspelt
  // row throws here with the full key.
  const ClassInfo* info = classes.Find(stage + "." + name);
  if (!info) throw Fault(stage + "." + name + " is not registered");
  const auto component = info->make();
  const bool isOpening = As<CutScene>(*component);

  const auto root = SceneObject::Detached(std::string(isOpening ? kGuideRoot : kGameRoot));
  const auto wall = root->AddChild("Wall1");
  const auto wallView = AddView(*wall, "1");
  view = AddView(*wall, "11");
  view->Add<ParticleManager>();
  Room::instance->activeList = {wallView, view};

  // An opening lives under the guide and a tap action on a "region" child. Anything else sits on
  // the view itself.
  Ref<SceneObject> home = isOpening ? AddOpeningObject(*root) : view;
  if (As<TouchAnimation>(*component)) {
    home = view->AddChild("region");
    home->Add<Image>();
  }
  home->Attach(component);
  // A tap action's elements go on the view, not on its region. A copy of the view therefore
  // carries them, and tests find them there by name, such as "highlightImages0".
  GiveGenericElements(*component, isOpening ? *home : *view, settings);

  const auto door = AddGenericDoor(*view);
  puzzle = wall->AddChild("puzzle");
  puzzle->Hide();
  AddPuzzle(*puzzle, answer, door);
  // An answer action gets a second Order on its own view, with the same answer and door as the
  // hidden puzzle.
  if (As<AnswerAnimation>(*component)) AddPuzzle(*view, answer, door);

  auto* animation = As<Animation>(*component);
  if (animation) animation->refObj = puzzle;
  world->Adopt(root);
  if (animation && !isOpening) {
    animation->Ready();
    animation->ReadyParticle();
  }
  // Sounds started while the scene was being built do not count. Those of the first frame, just
  // below, do.
  sounds.Clear();
  Step();
  return *component;
}

void Rig::AddSounds() {
  const auto shared = world->AddRoot("SE");
  for (const char* name : {"useItem", "getItem", "setItem", "click", "room"})
    AddSound(*shared, name);
  const auto opening = shared->AddChild("OpeningAnim");
  for (const char* name : {"escape", "lough", "exclamation", "scene"}) AddSound(*opening, name);
  world->AddRoot("_SE");
}

// Needs AddSounds to have run, because the room's sound is looked up by name. The managers' object
// is hidden before they are added to it.
void Rig::AddManagers() {
  const auto hidden = world->AddRoot("Managers");
  hidden->Hide();

  AddManager<GameManager>(*hidden)->stageName = stage;
  AddManager<BannerTop>(*hidden);
  AddManager<BannerBottom>(*hidden);
  GiveGenericElements(*AddManager<ItemDialog>(*hidden), *hidden);
  ItemDialog::instance->itemDialog->Hide();

  const auto room = AddManager<Room>(*hidden);
  room->leftArrow = room->rightArrow = room->backArrow = hidden->AddChild("arrow");
  room->changeSound = world->Need("room")->Need<SoundSource>();

  const auto progress = AddManager<SaveManager>(*hidden);
  // Gives the flags the ids 0 to 59, which a float holds exactly. SetFlag can switch on one of
  // these.
  for (float id = 0; id < kFlagCount; ++id) progress->newFlags.newFlags.push_back({id});
}

void Rig::SetFlag(float id) {
  NewFlags& flags = SaveManager::instance->newFlags;
  flags.newFlags[flags.PositionOf(id)].enable = true;
}

std::string Rig::Heard() const { return fmt::to_string(fmt::join(sounds.Heard(), " ")); }

// Null and "" differ: null skips the check, while "" demands silence.
void Rig::ExpectHeard(const char* expected) const {
  if (!expected) return;
  EXPECT_EQ(Heard(), expected);
}

// Full strides of 0.1 s and then the remainder: 0.25 becomes 0.1, 0.1 and about 0.05. Zero or a
// negative time takes no step.
void Rig::Stride(double seconds) {
  for (; seconds > 0; seconds -= 0.1) world->Step(static_cast<float>(std::min(seconds, 0.1)));
}

// Stops at the first of three things: a new completion, the start of a fade-out, which is how
// leaving the stage shows, or the time limit. The result is a whole number of frames. Comparing
// with the count from before lets one mounted action be performed several times.
double Rig::Perform(Action& action) {
  const int before = completions;
  Start(action);
  // Set after Start, so it replaces whatever callback starting the action may have left.
  action.onComplete = [this] { ++completions; };

  double seconds = 0;
  while (completions == before && !FadeManager::IsFadingOut() && seconds < kLongestAction) {
    Step();
    seconds += kFrame;
  }
  return seconds;
}

// The hint's objects are in place before the copy is made below them, so the copy is under the
// hint from the beginning.
Ref<SceneObject> Rig::CopyToHint(const SceneObject& source, const std::string& picture) {
  const auto mask = world->AddRoot(std::string(kHintRoot))->AddChild(picture)->AddChild("HintMask");
  return mask->AddCopyOf(source);
}

void Rig::ExpectActions(const std::vector<ActionRow>& rows) {
  for (const ActionRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Completing keeps the scene and the banners, Leaving loses both without reporting an end,
    // LeavingBanners changes the scene but keeps the banners, and CompletingAndLeaving reports an
    // end and loses both.
    const bool completes = row.ends == Ends::Completing || row.ends == Ends::CompletingAndLeaving;
    const bool leaves = row.ends != Ends::Completing;
    const bool keepsBanners = row.ends == Ends::Completing || row.ends == Ends::LeavingBanners;

    EXPECT_NEAR(Perform(*Mount(row.name, row.settings)), row.seconds, kSlack);
    // Sounds and banners are checked one second after the end. Three more seconds give the scene
    // time to change, and a second report of the end time to show up as a count of 2.
    Stride(1);
    ExpectHeard(row.sounds);
    EXPECT_EQ(bool(BannerTop::instance), keepsBanners);
    EXPECT_EQ(bool(BannerBottom::instance), keepsBanners);
    Stride(3);
    EXPECT_EQ(completions, completes ? 1 : 0);
    EXPECT_EQ(world->SceneName() == ClearSceneOf(stage), leaves);
  }
}

void Rig::ExpectPresses(const std::vector<PressRow>& rows) {
  for (const PressRow& row : rows) {
    SCOPED_TRACE(row.name + " at " + std::to_string(row.position));
    const auto feedback = Mount<InputAnimation>(row.name, row.settings);

    feedback->Play(row.position);
    // This is the sequence's own length, not a count of frames, so the tolerance can be far below
    // kSlack.
    EXPECT_NEAR(feedback->seq.Duration(), row.seconds, 0.001);
    Stride(row.seconds + kSlack);
    EXPECT_TRUE(feedback->seq.IsDiscarded());
    ExpectHeard(row.sounds);

    // From here on the log holds the replay alone, which must stay silent.
    sounds.Clear();
    const auto copy = CopyToHint(*view)->Need<InputAnimation>();
    Sequence replay = copy->NewSequence();
    copy->ReadyAnswerAnim(row.position, replay);
    EXPECT_NEAR(replay.Duration(), row.replaySeconds.value_or(row.seconds), 0.001);
    Stride(replay.Duration() + kSlack);
    EXPECT_EQ(Heard(), "");
  }
}

void Rig::ExpectLoops(const std::vector<LoopRow>& rows) {
  for (const LoopRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Steps over the start delay, stops 0.07 s short of the cycle's end to check the sounds, then
    // crosses the end by about as much. A 5.4 s loop is heard for 5.33 s, so the next cycle's
    // first sound is not counted. After the crossing, only a repeating loop may still be playing.
    const auto runCycle = [&](const Animation& loop, const char* expected) {
      EXPECT_NEAR(loop.seq.Duration(), row.seconds, 0.001);
      Pass(loop.startDelay + 2 * kFrame);
      EXPECT_TRUE(loop.seq.IsPlaying());
      // A loop of no length has a second to be heard in.
      Stride(row.seconds > 0 ? row.seconds - 2 * kSlack : 1);
      ExpectHeard(expected);
      Stride(4 * kSlack);
      EXPECT_EQ(loop.seq.IsPlaying(), row.repeats);
    };

    runCycle(*Mount<Animation>(row.name, row.settings, row.answer), row.sounds);
    const auto tile = CopyToHint(*view);
    // Sounds are not checked for the copies: the loop on the view goes on playing, and the log is
    // not cleared between them.
    runCycle(*tile->Need<Animation>(), nullptr);
    runCycle(*CopyToHint(*tile, "HintUpImage")->Need<Animation>(), nullptr);
  }
}

void Rig::ExpectOpening(double seconds, const char* expected, const Settings& settings) {
  // The opening must still be shown 0.035 s before its time and be hidden 0.035 s after it. The
  // further wait is longer than a whole opening, so a blink or a later sound that outlived a skip
  // would be noticed.
  const auto expectOverAfter = [&](const CutScene& opening, double remaining) {
    Stride(remaining - kSlack);
    EXPECT_TRUE(opening.Object().IsShown());
    Stride(2 * kSlack);
    EXPECT_FALSE(opening.Object().IsShown());

    const float blink = opening.skipButton->color.a;
    const std::string heard = Heard();
    Stride(seconds + 0.3);
    EXPECT_EQ(opening.skipButton->color.a, blink) << "the label still blinks";
    EXPECT_EQ(Heard(), heard);
  };

  expectOverAfter(*Mount<CutScene>("Opening", settings), seconds);
  ExpectHeard(expected);

  const auto skipped = Mount<CutScene>("Opening", settings);
  Stride(2);
  skipped->Object().Invoke("SkipOpeningAnim");
  // Counted from the skip, not from the start of the opening.
  expectOverAfter(*skipped, 0.8);
}

}  // namespace stage_test
