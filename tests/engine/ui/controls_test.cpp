/*
 * Drives checkboxes, slide bars, text fields, dropdowns and scroll areas through simulated
 * pointer, wheel and key input, then checks their state. Count hooks an event to the shared raised
 * counter, which shows how often controls reported something. Pictures are 100 by 100 unless a
 * size is given, and the pointer positions rest on that.
 */
#include "engine/ui/checkbox.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slide_bar.h"
#include "engine/ui/text_field.h"
#include "screen_test.h"

namespace engine {
namespace {

class Controls : public ScreenTest {
 protected:
  void Count(Event& event) {
    event.Add(root.Get(), [this] { ++raised; });
  }

  int raised = 0;
};

TEST_F(Controls, ACheckboxReportsClicksOnly) {
  const auto box = AddPicture(root, "box")->Add<Checkbox>();
  box->mark = AddPicture(&box->Object(), "tick");
  Count(box->onChange);
  // Set from code, so the mark follows at the next Step but onChange stays silent: raised is 1
  // after the tap, not 2.
  box->on = true;
  Step();
  EXPECT_TRUE(box->mark->IsShown());

  Tap({});
  EXPECT_FALSE(box->on || box->mark->IsShown());
  EXPECT_EQ(raised, 1);
}

TEST_F(Controls, ASlideBarFollowsThePointerUnlessItOnlyShowsProgress) {
  const auto bar = AddPicture(root, "bar", {50, 0}, {400, 40})->Add<SlideBar>();
  bar->fill = AddPicture(&bar->Object(), "fill", {}, {0, 40});
  Count(bar->onChange);

  // The bar spans -150 to 250, so this press lies 100 from its left end. The release, off the bar
  // and past its right end, still counts and is held at 1.
  screen.PressPointer({-50, 0});
  screen.Draw();
  EXPECT_EQ(bar->fill->Size().x, 100);
  screen.ReleasePointer({370, 300});
  EXPECT_EQ(bar->value, 1);

  bar->interactable = false;
  Tap({});
  EXPECT_EQ(raised, 2);
}

TEST_F(Controls, ATextFieldTakesKeysOnlyWhileItHasTheKeyboard) {
  const auto field = AddPicture(root, "field")->Add<TextField>();
  field->label = field->Object().AddChild("label")->Add<Text>();
  screen.TypeText("early");
  Tap({});
  // Neither the line break nor the multi-byte character may leave a trace once Backspace is
  // pressed.
  screen.TypeText("20\n鍵");
  screen.PressKey(EditKey::Backspace);
  Tap({300, 0});
  screen.TypeText("late");
  Step();
  EXPECT_EQ(field->label->text, "20");
}

TEST_F(Controls, ADropdownOpensOverItsMaskScrollsAndCloses) {
  const auto dialog = root->AddChild("dialog");
  dialog->Add<Mask>();
  const auto dropdown = AddPicture(dialog, "dropdown", {0, 1})->Add<Dropdown>();
  dropdown->label = dropdown->Object().AddChild("label")->Add<Text>();
  for (int i = 0; i < 10; ++i) dropdown->options.push_back(std::to_string(i));
  Count(dropdown->onChange);

  Tap({});
  // A tap elsewhere closes the list without a choice and adds nothing to raised.
  Tap({300, 0});
  EXPECT_EQ(HitsAt({0, -200}), "");

  Tap({});
  screen.MovePointer({0, -200});
  screen.TurnWheel(-2);
  Tap({0, -200});
  EXPECT_EQ(dropdown->label->text, "3");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(HitsAt({0, -200}), "");
}

/// A strip 300 wide with a row of buttons, each 100 wide.
class Scrolling : public Controls {
 protected:
  Scrolling() {
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->content = row;
    // Tied to the left edge, the row has offset 0 at its start and a negative offset once
    // scrolled.
    row->pivot.x = row->anchorMin.x = row->anchorMax.x = 0;
    row->Add<RowLayout>();
    row->Add<SizeFitter>()->width = true;
  }

  void AddSlots(int count) {
    for (int i = 0; i < count; ++i) Count(AddPicture(row, "slot")->Add<Button>()->onClick);
  }

  // Declared before row, which is made from it; both exist by the time the constructor body runs.
  Ref<ScrollArea> scroll = AddPicture(root, "strip", {}, {300, 100})->Add<ScrollArea>();
  Ref<SceneObject> row = scroll->Object().AddChild("row");
};

TEST_F(Scrolling, ADragCancelsTheClickOnlyWhenThereIsSomewhereToGo) {
  const auto wander = [&] {
    screen.PressPointer({10, 0});
    screen.ReleasePointer({-30, 20});
  };
  // Three slots just fill the strip, so nothing can scroll and the stroke stays a click. Six leave
  // 300 to scroll, and the same stroke moves the row by 40 instead.
  AddSlots(3);
  wander();
  EXPECT_EQ(raised, 1);

  AddSlots(3);
  wander();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(row->offset, (Vec2{-40, 0}));
}

TEST_F(Scrolling, AFlingCoastsAndComesToRestButAHeldDragStays) {
  AddSlots(30);
  const auto swipe = [&](float pause) {
    const float from = row->offset.x;
    screen.PressPointer({100, 0});
    // Ten moves of 10, one a frame. A pause before the release lets the speed die, so the row
    // stays at exactly 100.
    for (float x = 90; x >= 0; x -= 10) {
      screen.MovePointer({x, 0});
      Step();
    }
    Pass(pause);
    screen.ReleasePointer({});
    Pass(3);
    return from - row->offset.x;
  };
  EXPECT_EQ(swipe(0.3f), 100);
  EXPECT_GT(swipe(0), 300);

  const DrawList still = screen.Draw();
  Step();
  EXPECT_EQ(screen.Draw(), still);
}

TEST_F(Scrolling, StaysWithinItsContent) {
  AddSlots(6);
  screen.TurnWheel(5);
  EXPECT_EQ(row->offset.x, 0);
  // Slot 4 spans 400 to 500, so -200 is the least shift that brings its right edge into the 300
  // wide strip.
  scroll->Reveal(*row->ChildAt(4));
  EXPECT_EQ(row->offset.x, -200);
  screen.TurnWheel(-50);
  EXPECT_EQ(row->offset.x, -300);

  // The two slots left are narrower than the strip, so drawing pulls the row back to 0.
  for (int i = 0; i < 4; ++i) row->ChildAt(i)->Hide();
  screen.Draw();
  EXPECT_EQ(row->offset.x, 0);
}

}  // namespace
}  // namespace engine
