/*
 * A click builds a temporary tree below the dropdown: a backdrop on an overlay canvas, a masked
 * panel in it and a scrolled column of rows. Each row's button leads to Choose, which closes the
 * list and raises the event if the value changed. The list exists only while it is open, so it is
 * built from the options of that moment.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_area.h"

namespace engine {
namespace {

/// The half row tells the player that there is more.
constexpr float kMostRowsInView = 6.5f;
constexpr Color kChosenRowTint{0.88f, 0.88f, 0.88f};

// The alpha is forced to 1 so that the list stays opaque over the screen even if the dropdown's
// own image is see-through.
Color FaceOf(const SceneObject& object) {
  const auto image = object.Get<Image>();
  return image ? image->color.WithAlpha(1) : kWhite;
}

}  // namespace

void Dropdown::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("options", options)("value", value)("label", label)("onChange", onChange);
}

void Dropdown::Validate(Complaints& complaints) const {
  if (!label) complaints.push_back("a dropdown needs a label");
}

void Dropdown::WhenDisabled() {
  Control::WhenDisabled();
  Close();
}

void Dropdown::ShowState() {
  if (label) label->text = value >= 0 && value < options.Count() ? options[value] : "";
}

void Dropdown::WhenClicked() {
  // Destroys a list that is still open, as `list` can hold just one.
  Close();
  list = AddBackdrop();
  const auto panel = AddPanel(*list);

  const auto rows = panel->AddChild("Options");
  rows->size.x = panel->size.x;
  // Hangs the rows from the panel's top edge, so that the height the SizeFitter gives them extends
  // downwards.
  rows->anchorMin.y = rows->anchorMax.y = rows->pivot.y = 1;
  rows->Add<ColumnLayout>();
  rows->Add<SizeFitter>();
  for (int option = 0; option < options.Count(); ++option) AddRow(*rows, option);

  const auto scroll = panel->Add<ScrollArea>();
  scroll->content = rows;
  // Reveal reads the place of a row, which is not settled until the layouts have run.
  LayOut(*panel);
  if (value >= 0 && value < options.Count()) scroll->Reveal(*rows->ChildAt(value));
}

/// Closes the list on a tap beside it.
Ref<SceneObject> Dropdown::AddBackdrop() {
  const auto backdrop = Object().AddChild("List");
  backdrop->size = Vec2{kScreenWidth, kScreenHeight} * 4;
  backdrop->Add<Canvas>()->overlay = true;
  backdrop->Add<HitTester>();
  backdrop->Add<Image>()->color = kBlack.WithAlpha(0.2f);
  const auto button = backdrop->Add<Button>();
  button->pressedLook = PressedLook::None;
  button->onClick.Add(this, [this] { Close(); });
  return backdrop;
}

/// Opens towards the middle of the screen, where there is more room.
Ref<SceneObject> Dropdown::AddPanel(SceneObject& backdrop) {
  const Vec2 row = Object().Size();
  // With rows 40 high, three options take 120 and ten take 260.
  const float height = row.y * std::min(static_cast<float>(options.size()), kMostRowsInView);
  const float direction = Object().WorldPosition().y > 0 ? -1 : 1;

  const auto panel = backdrop.AddChild("Panel");
  panel->size = {row.x, height};
  // The distance between the two centres at which the edges meet: a row of 40 and a panel of 260
  // give 150.
  panel->offset.y = direction * (row.y + height) / 2;
  panel->Add<Image>()->color = FaceOf(Object());
  panel->Add<Mask>();
  return panel;
}

void Dropdown::AddRow(SceneObject& rows, int option) {
  const auto row = rows.AddChild(options[option]);
  row->size = Object().Size();
  row->Add<Image>()->color = FaceOf(Object()) * (option == value ? kChosenRowTint : kWhite);
  row->Add<Button>()->onClick.Add(this, [this, option] { Choose(option); });

  const auto caption = row->AddChild("Text");
  caption->size = label->Object().Size();
  const auto text = caption->Add<Text>();
  text->text = options[option];
  text->font = label->font;
  text->size = label->size;
  text->color = label->color;
  text->align = label->align;
}

void Dropdown::Choose(int option) {
  // The list is closed and the value set before the event, so listeners find both up to date.
  Close();
  if (option == value) return;
  value = option;
  onChange.Raise();
}

void Dropdown::Close() {
  if (list) list->Destroy();
}

}  // namespace engine
