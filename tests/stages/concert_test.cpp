/*
 * Plays the Concert scripts and checks their lengths, their sounds and the order in which things
 * appear. Tables cover the plain timing, while the later tests mount a script, pass time in steps
 * and read alphas, texts and sprite names. Those names, such as strings2 or sprites5, are made of
 * a list's name and an index, so they tell which element the script picked.
 */
#include "actions/families/cut_scene.h"
#include "engine/ui/text.h"
#include "stages/rig.h"

namespace stage_test {
namespace {

class ConcertScripts : public Rig {
 protected:
  ConcertScripts() : Rig("Concert") {}
};

TEST_F(ConcertScripts, ActionsEndOnTime) {
  ExpectActions({
      {"AnswerMSwitch", 3.4, "0", Ends::Leaving},
      {"AnswerSwitch", 3.4, "0"},
      {"PushLightSwitch", 3.5, "0 1"},
      {"UseScissors", 2.4, "useItem 0"},
      {"UseMScissors", 2.4, "useItem 0"},
  });
}

TEST_F(ConcertScripts, PressesTakeTheirTime) {
  ExpectPresses({
      {"InputPiano", 0, 0.5, "0", 0.6},
      {"InputPiano", 7, 0.5, "7", 0.6},
  });
}

TEST_F(ConcertScripts, LoopsRunTheirCycles) {
  ExpectLoops({
      {"Headphone", "01", 6.5, "0 0"},
      {"Headphone", "", 1.5, ""},
      {"Headphone", "1", 5, "0", {{"pathDuration", 2.0}}},
      {"Headphone_1", "", 10.5, "0 0"},
      {"Headphone_1", "", 12.5, "0 0", {{"pathDuration", 2.0}}},
      {"Piano", "", 19.1, "0 0 0 0 0 0 0 0"},
      {"Mic", "012", 8.1, "0 0 0"},
      {"Mic", "", 1.5, ""},
  });
}

TEST_F(ConcertScripts, TheOpeningPlaysOrIsSkipped) {
  ExpectOpening(10.3, "0 1 2 lough exclamation scene");
}

TEST_F(ConcertScripts, TheOpeningsOwnSoundsStopWhenItHides) {
  // Its third sound starts at 3.5 s; a long one is still going when the opening hides, whether
  // at its end at 10.3 s or 0.8 s after a skip.
  for (const bool skipped : {false, true}) {
    SCOPED_TRACE(skipped ? "skipped" : "played out");
    const auto opening = Mount<CutScene>("Opening");
    const auto third = opening->ses[2];
    // Twenty seconds from 3.5 s would last until 23.5 s, so silence at the checks below means that
    // the sound was stopped and did not run out.
    third->clip = std::make_shared<Clip>(Clip{"crowd", 20});

    Pass(3.7f);
    EXPECT_TRUE(third->IsPlaying());
    if (skipped) opening->Object().Invoke("SkipOpeningAnim");
    // Played out, the clock reaches 3.7 + 6.7 = 10.4 s, just past the end at 10.3 s; after a skip,
    // 0.9 s just covers the 0.8 s it takes to hide.
    Pass(skipped ? 0.9f : 6.7f);
    EXPECT_FALSE(opening->Object().IsShown());
    EXPECT_FALSE(third->IsPlaying());
  }
}

TEST_F(ConcertScripts, TheThreeNotesVanishInOneOrderAndThenInAnother) {
  const auto headphones = Mount<Animation>("Headphone_1");
  Pass(0.52f);

  // The notes have risen by 1 s, and one goes every second from 1.5 s; they rise again at 4.5 s
  // and go again from 6 s.
  const struct {
    // Seconds counted from the end of the 0.52 s above, not from mounting.
    float at;
    // The notes at full alpha, in index order. The first round loses 1, then 0, then 2; the second
    // loses 2, then 1, then 0.
    const char* shown;
  } moments[] = {{1.2f, "012"}, {2.2f, "02"}, {3.2f, "2"}, {4.2f, ""},
                 {5.7f, "012"}, {6.7f, "01"}, {7.7f, "0"}, {8.7f, ""}};
  float now = 0;
  for (const auto& moment : moments) {
    // Pass takes a length of time, so going from 1.2 to 2.2 means passing 1 s.
    Pass(moment.at - now);
    now = moment.at;
    std::string shown;
    for (const char note : std::string("012")) {
      if (headphones->images[note - '0']->color.a == 1) shown += note;
    }
    EXPECT_EQ(shown, moment.shown) << "at " << moment.at;
  }
}

TEST_F(ConcertScripts, EachDigitHasItsWordAndItsNote) {
  // The digits differ and do not rise, so showing the words in list order would fail: 2 must give
  // strings2 before 0 gives strings0.
  Mount<Animation>("Mic", {}, "20");
  const auto words = view->Child("text")->Need<Text>();
  Pass(0.52f + 0.3f);
  EXPECT_EQ(words->text, "strings2");
  Pass(2.2f);
  EXPECT_EQ(words->text, "strings0");

  const auto piano = Mount<Animation>("Piano");
  Pass(0.52f + 0.7f);
  EXPECT_EQ(piano->images[0]->sprite->name, "sprites5");
  Pass(2.2f);
  EXPECT_EQ(piano->images[0]->sprite->name, "sprites4");
}

}  // namespace
}  // namespace stage_test
