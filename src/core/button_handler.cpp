/*
 * Hooks a subclass's OnClick to the button on the same object at creation, and only logs a warning
 * where there is no button.
 */
#include "core/button_handler.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"

namespace game {

void ButtonHandler::WhenCreated() {
  if (const auto button = Object().Get<Button>()) {
    button->onClick.Add(this, [this] { OnClick(); });
  } else {
    LogWarning("Button コンポーネントが見つかりません");
  }
}

void ButtonHandler::WarnOfMissing(const std::type_info& manager) {
  LogWarning("{}.instance が null です", TypeName(manager));
}

}  // namespace game
