/*
 * Adds the UI component types to the registry, each under a string that equals its class name.
 */
#include "engine/ui/register.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/checkbox.h"
#include "engine/ui/collider.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slide_bar.h"
#include "engine/ui/sorted_visual.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace engine {

// The names are literals, so renaming a class does not change the name it is registered under. A
// new component type needs its own line here as well as its include. Base types are left out:
// PointerTarget, for one, has pure virtual methods and cannot be created, while PointerEvents,
// which derives from it, is added.
void RegisterUi(Registry& registry) {
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<HitTester>("HitTester");
  registry.Add<Mask>("Mask");
  registry.Add<SpriteMask>("SpriteMask");

  registry.Add<Image>("Image");
  registry.Add<Text>("Text");
  registry.Add<RichText>("RichText");
  registry.Add<SpriteRenderer>("SpriteRenderer");

  registry.Add<PointerEvents>("PointerEvents");
  registry.Add<PolygonCollider>("PolygonCollider");
  registry.Add<CircleCollider>("CircleCollider");

  registry.Add<Button>("Button");
  registry.Add<Checkbox>("Checkbox");
  registry.Add<SlideBar>("SlideBar");
  registry.Add<TextField>("TextField");
  registry.Add<Dropdown>("Dropdown");

  registry.Add<ScrollArea>("ScrollArea");
  registry.Add<RowLayout>("RowLayout");
  registry.Add<ColumnLayout>("ColumnLayout");
  registry.Add<GridLayout>("GridLayout");
  registry.Add<SizeFitter>("SizeFitter");
}

}  // namespace engine
