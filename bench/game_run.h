#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

/// A packed stage: the content folder that holds it, and its name there.
struct Stage {
  std::string content;
  std::string name;
  /// Its title, game and clear bundles together.
  std::uintmax_t bundleBytes = 0;
  std::uintmax_t gameBundleBytes = 0;
};

/// What one stage gave.
struct StageFigures {
  Stage stage;
  double sceneLoadMs = 0;
  /// On the hint screen with its tiles open, on a step whose tiles show particles if there is one.
  double busyFrameMs = 0;
  /// The floor's frame, drawn by turns with the busy frames.
  double floorFrameMs = 0;
  /// The busy frame's median over the floor's, in each run of frames.
  std::vector<double> busyVsFloor;
  double busyLogicP99Ms = 0;
  bool busyHasParticles = false;
  int busyFramesDrawn = 0;
  /// The worst frame of each entry into a view, in the order they were made.
  std::vector<double> viewChangesMs;
  /// Where the frames drawn on a still view were counted; empty when no view was still.
  std::string idleView;
  int idleFramesDrawn = 0;
};

/// Resident memory after two and after twenty round trips through a stage.
struct Growth {
  double afterTwoTripsMb = 0;
  double afterTwentyTripsMb = 0;
};

/// Every stage that was packed beside this program, or the test stage when there is none.
std::vector<Stage> FindStages(const std::string& shippedContent);

/// Plays the stages in a row in the real game, drawing every frame in an offscreen window. A
/// stage that cannot be played is left out, with a word on the standard error. Beside the floor,
/// only the busy frames are measured, by turns with the floor's in a window of its own, whose
/// memory would count against the game's.
std::vector<StageFigures> RunStages(const std::vector<Stage>& stages, bool besideTheFloor);

/// Goes from the stage's title into the game, round its walls and back, again and again.
Growth RunRoundTrips(const Stage& stage);

}  // namespace bench
