/*
 * Describes the running game as text: Survey lists what can be tapped now, and Outline prints an
 * object's tree. Both write places through AsPixel, so a position can go straight into a "tap"
 * line.
 */
#include "replay/survey.h"

#include <fmt/format.h>

#include "engine/scene/registry.h"
#include "engine/ui/pointer_events.h"
#include "replay/aim.h"
#include "replay/lookup.h"
#include "replay/player.h"
#include "replay/script_line.h"

namespace replay {
namespace {

void AddOutline(const engine::SceneObject& object, int depth, std::string& text) {
  // The nested width pads an empty string to two spaces per level.
  text += fmt::format("{:{}}{}{} {} {:.0f}x{:.0f}", "", depth * 2, object.name,
                      object.IsShown() ? "" : " (hidden)", AsPixel(MiddleOf(object)),
                      object.Size().x, object.Size().y);
  for (const auto& component : object.OwnedComponents()) {
    // A reference lets typeid report the component's actual class.
    const auto& held = *component;
    text += " " + engine::TypeName(typeid(held));
  }
  text += '\n';
  for (const auto& child : object.OwnedChildren()) AddOutline(*child, depth + 1, text);
}

}  // namespace

Objects Tappables() {
  Objects tappable;
  for (const auto& object : AllObjects()) {
    if (object->Get<engine::PointerTarget>() && AimAt(*object)) tappable.push_back(object);
  }
  return tappable;
}

std::string Survey(const Player& player) {
  std::string text = player.Scene();
  // Without a view, the text has only the scene and the tappable objects.
  if (!player.View().empty()) {
    text += fmt::format(", view {}, items [{}]", player.View(), fmt::join(player.Items(), " "));
  }
  text += '\n';
  for (const auto& object : Tappables()) {
    // Tappables kept only objects that AimAt found a point for, and no frame runs in between, so
    // the result is dereferenced directly.
    text += fmt::format("  {:>9}  {}\n", AsPixel(*AimAt(*object)), object->Path());
  }
  return text;
}

std::string Outline(const engine::SceneObject& top) {
  std::string text;
  AddOutline(top, 0, text);
  return text;
}

}  // namespace replay
