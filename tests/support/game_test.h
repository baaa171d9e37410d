#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "core/vocabulary.h"
#include "replay/player.h"
#include "replay/script.h"

/// The real app with a player in front of it. Set `options`, then Start, StartIn or OpenStage. Any
/// logged error that the test does not claim with ExpectError fails it.
///
///     TEST_F(Inventory, SurvivesARestart) {
///       OpenStage("Attic");
///       Tap("key");
///       Restart();
///       EXPECT_THAT(Items(), ElementsAre("key"));
///     }
class GameTest : public testing::Test, public replay::Player {
 protected:
  /// The program's own test content, if it has any, stands in for the game's.
  GameTest() {
#ifdef LATCHKEY_CONTENT
    options.contentFolder = LATCHKEY_CONTENT;
#endif
  }

  void TearDown() override {
    Quit();
    EXPECT_THAT(Errors(), testing::IsEmpty()) << "errors were logged";
  }

  /// Claims the errors logged so far that hold the text; there must be one.
  void ExpectError(std::string_view text) {
    EXPECT_GT(TakeErrors(text), 0) << "no error holds \"" << text << '"';
  }

  /// Lines of a replay script.
  void Play(std::string_view script) { replay::PlayText(*this, script); }
};
