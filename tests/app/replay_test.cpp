/*
 * Runs short scripts in the Obstacles scene, which the fixture starts for each test. Scripts that
 * should pass simply run; those that should fail must throw replay::Failure with a message that
 * gives the reason.
 */
#include "core/save_data.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Replay : public GameTest {
 protected:
  Replay() { StartIn("Obstacles"); }
};

TEST_F(Replay, FindsAWayToWhateverAPlayerCouldTap) {
  Play(R"(
    tap Peeking;    expect text Lamp "up; at"   # by the corner that the rug leaves free
    tap Left/Twin;  expect hidden Lamp Knob
    tap Last;       expect shown /Canvas/Lamp   # after scrolling
    tap 175,667;    expect not shown Lamp
    tap Sticker;    expect shown Lamp           # a picture on a button
  )");
}

TEST_F(Replay, SaysWhichLineFailedAndWhy) {
  // Expecting a name that does not exist to be hidden fails too, so a misspelling such as Lmap
  // cannot pass unnoticed.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"tap Buried", "Canvas/Buried is covered by Canvas/Rug"},
      {"tap Dead", "Canvas/Dead is disabled"},
      {"tap Away", "Canvas/Away is off the screen"},
      {"tap Knob", "is hidden with Canvas/Drawer"},
      {"tap Twin", "could be Canvas/Left/Twin, Canvas/Right/Twin"},
      {"tap Nobody", "there is no \"Nobody\""},
      {"expect shown Lamp", "Lamp is not shown"},
      {"expect hidden Lmap", "there is no \"Lmap\""},
      {"expect scene Attic", "it is \"Obstacles\""},
      {"expect saved Coins 3", "Coins is not saved"},
      {"expect view", "too few words"},
      {"expect error smoke", "no such error"},
      {"wait soon", "\"soon\" is not an amount"},
      {"include nowhere.txt", "there is no script"},
      {"poke Lamp", "there is no such verb"},
  };
  for (const auto& c : cases) {
    // The wait and the blank line put the failing line third, so the message must start with
    // script:3, blank lines counted.
    EXPECT_THAT(
        [&] { Play(fmt::format("wait 0\n\n{}", c.line)); },
        ThrowsMessage<replay::Failure>(AllOf(
            testing::StartsWith(fmt::format("script:3: {}: ", c.line)), HasSubstr(c.message))));
  }
}

TEST_F(Replay, FailsOnALoggedErrorUnlessTheNextLineClaimsIt) {
  TheWorld().LoadScene("Cellar");
  Play("wait 0.1; expect error Cellar");
  // The script above has claimed the first error, so a second load is needed to log one that
  // nothing claims.
  TheWorld().LoadScene("Cellar");
  EXPECT_THAT([&] { Play("wait 0.1"); },
              ThrowsMessage<replay::Failure>(HasSubstr("logged: cannot load the scene Cellar")));
}

TEST_F(Replay, ACrashLosesWhatARestartKeeps) {
  SaveData::SetBool("kept", true);
  Play("restart");
  // Set after the restart with no save of its own, so the crash drops it.
  SaveData::SetBool("lost", true);
  Play("crash");
  EXPECT_TRUE(SaveData::GetBool("kept", false));
  EXPECT_FALSE(SaveData::GetBool("lost", false));
}

}  // namespace
}  // namespace game
