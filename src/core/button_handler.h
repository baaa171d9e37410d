#pragma once

#include <string_view>

#include "core/vocabulary.h"

namespace game {

/// Binds itself to the button on its own object.
///
///     class RestartButtonHandler final : public ButtonHandler {
///       void OnClick() override {
///         if (IsThere(GameManager::instance)) GameManager::instance->Restart();
///       }
///     };
class ButtonHandler : public Component {
 protected:
  virtual void OnClick() = 0;

  /// Warns when the manager that the click is meant for has gone.
  template <class Manager>
  static bool IsThere(Instance<Manager>& manager) {
    if (!manager) WarnOfMissing(typeid(Manager));
    return static_cast<bool>(manager);
  }

  void WhenCreated() override;

 private:
  static void WarnOfMissing(const std::type_info& manager);
};

}  // namespace game
