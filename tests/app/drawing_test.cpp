#include <optional>

#include "engine/ui/screen.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/window.h"
#include "support/stage_play.h"

namespace game {
namespace {

/// A stage played by its walkthrough into a window, with each frame that is drawn from the last
/// one, in part or with the layers that masks held, drawn again afresh and compared pixel for
/// pixel. The window is smaller than the screen, so that the pictures are scaled and smoothed as
/// they are on most phones.
class DrawingInPart : public StagePlay, public testing::WithParamInterface<Walkthrough> {
 protected:
  void Show() {
    if (!window) {
      window.emplace(540, 960);
      renderer.emplace(*window, dynamic_cast<platform::Fonts&>(engine::TheScreen().Fonts()));
      renderer->CheckEachFrame(true);
    }
    drawn += renderer->Present(engine::TheScreen().Draw());
  }

  /// A few frames after each line, as the view settles, and each page of the hints that open.
  void PlayShowing(const Walkthrough& walkthrough) {
    std::optional<std::string> read;
    for (const auto& line : replay::SplitScript(walkthrough.script, walkthrough.stage)) {
      SCOPED_TRACE(line.place);
      Play(Quoted(line.words));
      // A line of options for the first start leaves nothing to draw yet.
      if (!engine::World::Exists()) continue;
      for (int frame = 0; frame < kFramesEachLine; ++frame) {
        Show();
        Step();
      }
      Show();
      ASSERT_THAT(Errors(), testing::IsEmpty());
      if (!IsFree(walkthrough.stage) || !CanTap("/Hint/HintButton")) continue;
      const std::string progress = Progress(walkthrough.stage);
      if (progress == read) continue;
      read = progress;
      ReadHints([this](const std::string&) {
        for (int frame = 0; frame < kFramesEachLine; ++frame) {
          Show();
          Step();
        }
      });
      ASSERT_THAT(Errors(), testing::IsEmpty()) << "on the hints after " << line.place;
    }
  }

  static constexpr int kFramesEachLine = 3;
  std::optional<platform::Window> window;
  std::optional<platform::Renderer> renderer;
  int drawn = 0;
};

TEST_P(DrawingInPart, DrawsEveryFrameAsADrawingAfreshWould) {
  BeginAfresh();
  PlayShowing(GetParam());
  EXPECT_GT(drawn, 100);
}

INSTANTIATE_TEST_SUITE_P(Shipped, DrawingInPart, testing::ValuesIn(ShippedWalkthroughs()),
                         [](const auto& walkthrough) { return walkthrough.param.folder; });

}  // namespace
}  // namespace game
