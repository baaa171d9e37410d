/*
 * Decides when `seq` is built, restarted and rewound. Enabling the object builds it if it is ready
 * and the flags allow, and a frame in the current view makes up for a build that could not happen
 * then. Leaving the view or disabling rewinds it, stops its sounds and drops pending waits. The
 * clear scene and get-item animations take paths of their own, which build without asking the
 * flags.
 */
#include "actions/animation.h"

#include "actions/clear_scene_loops.h"
#include "core/providers.h"

#include <algorithm>

#include "core/room.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"

namespace game {
namespace {

Routine WaitForSilence(Ref<SoundSource> audio, std::function<void()> callback) {
  do {
    // Waiting comes before the first check, so a sound that has not begun yet gets one physics
    // step to start.
    co_await PhysicsStep();
  } while (audio->IsPlaying());
  callback();
}

/// The screens that start and stop whatever they show by themselves.
bool DrivesItsOwnAnimations(std::string_view root) {
  return root == kHintRoot || root == kScreenShotRoot || root == kGuideRoot ||
         root == kItemDialogRoot;
}

}  // namespace

void Animation::Describe(Fields& fields) {
  Action::Describe(fields);
  fields("ready", ready)("startDelay", startDelay);
  fields("sprites", sprites)("colors", colors)("volumes", volumes);
  fields("spriteMask", spriteMask)("cover", cover)("particleManage", particleManage);
  fields("needFlagIDs", needFlagIDs)("removeFlagID", removeFlagID)("refObj", refObj);
}

void Animation::Validate(Complaints& complaints) const {
  Action::Validate(complaints);
  // ResetVolumes looks up volumes by the sound's index, so two volumes for three sounds would
  // leave the last without an entry.
  if (!volumes.empty() && volumes.size() < audios.size()) {
    complaints.emplace_back("`volumes` needs an entry for each of `audios`, or none");
  }
}

void Animation::Ready() {
  if (ses.empty()) {
    ReadySharedSounds();
    ResetVolumes();
  }
  RecordStartPoses();
  ready = true;
}

void Animation::ReadyParticle() {
  const auto viewOrder = [this] { return Object().Nearest<Canvas>()->order; };
  for (const auto& particle : Object().AllInTree<ParticleSystem>()) {
    // Order 0 counts as unset; any other order is kept. With the view at 10, unset particles go to
    // 11, the cover to 12, and the mask spans 10 to 20.
    if (particle->order == 0) particle->order = viewOrder() + 1;
  }
  if (spriteMask) {
    spriteMask->backOrder = viewOrder();
    spriteMask->frontOrder = viewOrder() + 10;
  }
  if (cover) cover->Need<Canvas>()->order = viewOrder() + 2;
}

void Animation::MakeAnim() {
  if (FlagsAllow()) BuildNow();
}

void Animation::BuildNow() {
  playAnimName = TypeName(typeid(*this)) + "Anim";
  Build();
}

void Animation::Play() {
  if (!seq) return;
  if (IsForHintScreenOnly() && !IsUnder(Object(), kHintRoot)) return;
  // Comes before the flags are asked, so a loop that they now forbid leaves no particles behind.
  for (const auto& particle : particles) particle->StopAndClear();
  if (FlagsAllow()) ScheduleRestart();
}

void Animation::ScheduleRestart() {
  CallAfter(startDelay, [this] { RestartAnim(); });
}

void Animation::RestartAnim() {
  // The view may change during the delay, so this is checked when the delay ends. Only objects
  // under the game root must also be in the current view.
  if (!Object().IsActive()) return;
  if (Room::IsCurrentView(Object()) || !IsUnder(Object(), kGameRoot)) seq.Restart();
}

void Animation::PlayGetItem() {
  if (!ready) {
    Ready();
    ReadyParticle();
  }
  // Showing the object can set off WhenEnabled, which must not build or play it too.
  givingItem = true;
  Object().Show();
  givingItem = false;
  BuildNow();
}

void Animation::Checking(const Ref<SoundSource>& audio, std::function<void()> callback) {
  // Finished waits go first, so their sources can be watched again. A callback that comes while
  // its source is still watched is dropped, not queued.
  std::erase_if(watches, [](const Watch& watch) { return !watch.wait.IsRunning(); });
  if (std::ranges::find(watches, audio, &Watch::audio) != watches.end()) return;
  watches.push_back({audio, Run(WaitForSilence(audio, std::move(callback)))});
}

void Animation::WhenEnabled() {
  if (cover) cover->Need<Canvas>()->ownSorting = true;
  if (givingItem) return;
  if (ready && !seq) MakeAnim();
  Play();
}

void Animation::EachFrame() {
  const std::string& root = Object().Root().name;
  if (DrivesItsOwnAnimations(root)) return;
  if (root == kClearRoot) return PlayOnClearScene();
  // Runs on every frame out of view, and returning here also puts off the build until the view is
  // current.
  if (Room::instance && !Room::IsCurrentView(Object())) return RewindAndSilence();
  if (seq) return;

  // A title scene has no Room to prepare its loops.
  if (!Room::instance && !ready) Ready();
  MakeAnim();
  Play();
}

void Animation::WhenDisabled() {
  RewindAndSilence();
  ResetVolumes();
}

bool Animation::FlagsAllow() const {
  // The removing flag wins: if it is set, the needed flags no longer matter. Zero and an empty
  // list ask for nothing.
  if (removeFlagID != 0 && SaveManager::instance->CheckEnableFlag(removeFlagID)) return false;
  return needFlagIDs.empty() || SaveManager::instance->CheckNeedFlagIDs(needFlagIDs);
}

bool Animation::IsForHintScreenOnly() const {
  return playAnimName.find("Hint") != std::string::npos && playAnimName != "OrderHintAnim";
}

void Animation::PlayOnClearScene() {
  // Once `seq` is built, later frames stop here, so the start is scheduled a single time.
  if (seq || !Providers<ClearSceneLoops>::First(
                 [](const ClearSceneLoops& clearScene) { return clearScene.MayStart(); })) {
    return;
  }
  Ready();
  BuildNow();
  CallAfter(startDelay, [this] { seq.Resume(); });
}

void Animation::RewindAndSilence() {
  seq.Rewind();
  // The list is emptied before any wait is stopped, so nothing that stopping sets off can change
  // the list being walked.
  for (const Watch& watch : std::exchange(watches, {})) watch.wait.Stop();
  for (const auto& source : ses) {
    if (source) source->Stop();
  }
}

void Animation::ResetVolumes() const {
  for (int i = 0; i < ses.Count(); ++i) {
    if (ses[i]) ses[i]->volume = volumes.empty() ? 1 : volumes[i];
  }
}

}  // namespace game
