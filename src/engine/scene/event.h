#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/list.h"
#include "engine/scene/ref.h"

namespace engine {

class SceneObject;

/// An operation that a scene binds by name. It reaches every component of the target that has it,
/// whether the target is active or not.
struct Call {
  /// These two are offered by the object itself.
  static constexpr std::string_view kShow = "show", kHide = "hide";

  Ref<SceneObject> target;
  std::string operation;
  /// Read as whatever the operation takes: text, a number, or "true" or "false".
  std::string argument;
};

/// Something that happens, such as a click, and who is told. As a field it holds the scene's calls,
/// which a copy keeps; handlers added at run time stay with the original.
class Event {
 public:
  /// The handler is called for as long as its owner lives.
  void Add(Entity* owner, std::function<void()> handler);
  bool IsEmpty() const { return calls.empty() && handlers.empty(); }

  /// The scene's calls first, then the handlers. A fault in one does not stop the others.
  void Raise() const;

  List<Call> calls;

 private:
  struct Handler {
    AnyRef owner;
    std::function<void()> run;
  };

  std::vector<Handler> handlers;
};

}  // namespace engine
