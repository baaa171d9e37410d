/*
 * Lays out rows, columns, grids and fitted boxes and checks the resulting sizes and places.
 * PlacesIn collects the positions of the shown children, measured here from the parent's centre
 * with y upwards. Layouts run when the screen is drawn, or at once through LayOut, which works on
 * a hidden object too.
 */
#include "engine/ui/layout.h"

#include "engine/ui/draw_list.h"
#include "engine/ui/text.h"
#include "screen_test.h"

namespace engine {
namespace {

using Layouts = ScreenTest;
using testing::ElementsAre;

std::vector<Vec2> PlacesIn(const Ref<SceneObject>& parent) {
  std::vector<Vec2> places;
  for (const auto& child : parent->Children()) {
    if (child->IsShown()) places.push_back(child->Position());
  }
  return places;
}

TEST_F(Layouts, ARowSkipsHiddenChildrenAndHonoursPivots) {
  const auto bar = AddPicture(root, "bar", {}, {600, 200});
  const auto row = bar->Add<RowLayout>();
  row->spacing = 10;
  row->padding = {20, 5};
  row->alignment = {0, 1};
  AddPicture(bar, "a");
  AddPicture(bar, "hidden")->Hide();
  AddPicture(bar, "b", {}, {40, 60})->pivot = {0, 0};

  screen.Draw();
  // From the left edge at -300, a starts at -280 and has its centre at -230. Then b starts at -180
  // + 10 = -170 and is placed by its lower left corner, at 95 - 60 = 35. The hidden child takes
  // neither room nor spacing.
  EXPECT_THAT(PlacesIn(bar), ElementsAre(Vec2{-230, 45}, Vec2{-170, 35}));
}

TEST_F(Layouts, AGridPlacesHiddenPiecesOnRequestAndLetsGoWhenSwitchedOff) {
  const auto board = AddPicture(root, "board", {}, {130, 300});
  board->Hide();
  const auto grid = board->Add<GridLayout>();
  grid->cellSize = {60, 40};
  grid->spacing = {10, 20};
  for (const char* name : {"a", "b", "c"}) AddPicture(board, name);

  LayOut(*board);
  // Two cells and a gap, 60 + 10 + 60, just fill the width of 130, so c wraps.
  EXPECT_THAT(PlacesIn(board), ElementsAre(Vec2{-35, 30}, Vec2{35, 30}, Vec2{-35, -30}));
  EXPECT_EQ(board->Child("c")->Size(), grid->cellSize);

  grid->columns = 3;
  board->Show();
  grid->SetEnabled(false);
  // With the grid off, this shift has to survive the next draw; the three columns are already in
  // place.
  board->Child("a")->offset.y += 40;
  screen.Draw();
  EXPECT_THAT(PlacesIn(board), ElementsAre(Vec2{-70, 40}, Vec2{0, 0}, Vec2{70, 0}));
}

TEST_F(Layouts, NestedFittersSettleInOneFrame) {
  const auto dialog = AddPicture(root, "dialog");
  const auto column = dialog->Add<ColumnLayout>();
  column->padding = {20, 20};
  column->spacing = 10;
  dialog->Add<SizeFitter>()->width = true;

  const auto message = dialog->AddChild("message");
  message->Add<SizeFitter>();
  const auto text = message->Add<Text>();
  text->text = "three short lines";
  text->size = 20;
  text->lineHeight = 1;

  const auto buttons = dialog->AddChild("buttons");
  buttons->Add<SizeFitter>()->width = true;
  buttons->Add<RowLayout>();
  AddPicture(buttons, "yes");
  AddPicture(buttons, "no");

  const DrawList first = screen.Draw();
  // The width is two buttons and padding, 200 + 40. The height is 20 + 60 + 10 + 100 + 20, where
  // 60 is three lines of text at 20.
  EXPECT_EQ(dialog->Size(), (Vec2{240, 210}));
  EXPECT_THAT(PlacesIn(dialog), ElementsAre(Vec2{0, 55}, Vec2{0, -35}));
  EXPECT_EQ(screen.Draw(), first);
}

}  // namespace
}  // namespace engine
