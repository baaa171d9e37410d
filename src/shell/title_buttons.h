/*
 * Turns a click on a title screen button into a call to one manager operation, fixed at compile
 * time so that each alias is a handler type of its own; while no manager is there, a click does
 * nothing.
 */
#pragma once

#include "core/button_handler.h"
#include "shell/title_scene_manager.h"

namespace game {

/// A button that calls one operation of the title scene's manager.
template <auto operation>
class TitleButtonHandler final : public ButtonHandler {
  void OnClick() override {
    if (IsThere(TitleSceneManager::instance)) (*TitleSceneManager::instance.*operation)();
  }
};

using TapStartHandler = TitleButtonHandler<&TitleSceneManager::OnStartButton>;
using TitleDialogOKButtonHandler = TitleButtonHandler<&TitleSceneManager::BackSelectScene>;
using AppStoreButtonHandler = TitleButtonHandler<&TitleSceneManager::OnAppStoreButton>;
using LineButtonHandler = TitleButtonHandler<&TitleSceneManager::OnLineButton>;
using XButtonHandler = TitleButtonHandler<&TitleSceneManager::OnXButton>;

}  // namespace game
