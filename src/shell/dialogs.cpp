/*
 * Both components share one helper, which shows or hides the dialog and only logs a warning when
 * targetDialog is unset.
 */
#include "shell/dialogs.h"

namespace game {
namespace {

void SetDialogShown(const Ref<SceneObject>& dialog, bool shown) {
  if (dialog) {
    dialog->SetShown(shown);
  } else {
    LogWarning("targetDialog が設定されていません！");
  }
}

}  // namespace

void DialogController::Execute() { SetDialogShown(targetDialog, show); }

void DialogOpener::Show() { SetDialogShown(targetDialog, true); }

}  // namespace game
