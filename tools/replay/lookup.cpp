/*
 * Finds scene objects by walking the world's trees from the roots and testing each object against
 * a name or path, last part first. Matches lets other objects lie between the parts of a path, and
 * Closest then narrows its result to those without such gaps. Nothing is kept between calls, so
 * objects that come and go are seen by the next one.
 */
#include "replay/lookup.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/world.h"

namespace replay {
namespace {

using namespace engine;

bool IsCalled(const SceneObject& object, std::string_view name) {
  return object.name.starts_with(name) &&
         (object.name.size() == name.size() || object.name.substr(name.size()) == "(Clone)");
}

// For `box/lid`, the object must be a `lid`; then `box` is tried on each object above it in turn.
// Without gaps only the direct parent is tried, so a `lid` in a `tray` in a `box` fails.
bool Fits(const SceneObject& object, std::string_view path, bool mayLeaveGaps) {
  const std::size_t slash = path.rfind('/');
  if (!IsCalled(object, path.substr(slash + 1))) return false;
  if (slash == path.npos) return true;
  // Nothing is left before a leading slash, so this part must be a root.
  if (slash == 0) return !object.Parent();
  for (auto above = object.Parent(); above; above = above->Parent()) {
    if (Fits(*above, path.substr(0, slash), mayLeaveGaps)) return true;
    if (!mayLeaveGaps) break;
  }
  return false;
}

void Collect(std::span<const std::shared_ptr<SceneObject>> siblings, Objects& found,
             const auto& wanted) {
  for (const auto& object : siblings) {
    if (wanted(*object)) found.push_back(object.get());
    Collect(object->OwnedChildren(), found, wanted);
  }
}

}  // namespace

Objects AllObjects() {
  Objects all;
  Collect(TheWorld().Roots(), all, [](const SceneObject&) { return true; });
  return all;
}

Objects Matches(std::string_view name) {
  Objects found;
  Collect(TheWorld().Roots(), found,
          [name](const SceneObject& object) { return Fits(object, name, !name.starts_with('/')); });
  return found;
}

Objects Closest(Objects matches, std::string_view name) {
  const auto isLoose = [name](const auto& object) { return !Fits(*object, name, false); };
  if (!std::ranges::all_of(matches, isLoose)) std::erase_if(matches, isLoose);
  return matches;
}

std::string Listed(const Objects& objects) {
  constexpr std::size_t kMostListed = 4;
  std::string text;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (i == kMostListed) return fmt::format("{} and {} more", text, objects.size() - i);
    text += (i > 0 ? ", " : "") + objects[i]->Path();
  }
  return text;
}

}  // namespace replay
