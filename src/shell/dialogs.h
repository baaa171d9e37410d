#pragma once

#include "core/vocabulary.h"

namespace game {

/// Opens or closes a dialog for a button.
class DialogController final : public Component {
 public:
  Ref<SceneObject> targetDialog;
  bool show = true;

  void Describe(Fields& fields) override { fields("targetDialog", targetDialog)("show", show); }
  void Execute();
};

/// Opens a dialog for a button.
class DialogOpener final : public Component {
 public:
  Ref<SceneObject> targetDialog;

  void Describe(Fields& fields) override { fields("targetDialog", targetDialog); }
  void Show();
};

}  // namespace game
