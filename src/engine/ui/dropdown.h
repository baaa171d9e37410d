#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

/// Shows one of its options. A click opens a list of them all, which it builds in its own looks.
class Dropdown final : public Control {
 public:
  List<std::string> options;
  /// The position of the chosen option.
  int value = 0;
  /// Shows the chosen option.
  Ref<Text> label;
  /// Raised by a choice from the list, not by setting `value`.
  Event onChange;

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 private:
  void WhenEnabled() override { ShowState(); }
  void EachFrame() override { ShowState(); }
  void WhenDisabled() override;
  void WhenClicked() override;
  void ShowState();
  Ref<SceneObject> AddBackdrop();
  Ref<SceneObject> AddPanel(SceneObject& backdrop);
  void AddRow(SceneObject& rows, int option);
  void Choose(int option);
  void Close();

  Ref<SceneObject> list;
};

}  // namespace engine
