#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

/// One line to type in. A click gives it the keyboard; Enter or a press elsewhere takes that away.
class TextField final : public Control {
 public:
  std::string text;
  /// Shows the text.
  Ref<Text> label;
  /// Optional; shown while there is no text.
  Ref<SceneObject> placeholder;

  void Type(std::string_view typed);
  void EraseLast();

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 private:
  void WhenEnabled() override { ShowState(); }
  void EachFrame() override { ShowState(); }
  void WhenClicked() override;
  void ShowState();
};

}  // namespace engine
