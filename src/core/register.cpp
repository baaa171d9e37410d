/*
 * Makes the core's components known to the registry, each under a string name and some with
 * methods offered under names of their own. RegisterCore is the one entry point: it adds the
 * classes in four groups and then names those that must run ahead of the rest. The strings stand
 * apart from the C++ identifiers, so renaming a class or method in code leaves its registered name
 * as it was.
 */
#include "core/register.h"

#include "core/busy_sign.h"
#include "core/debug_manager.h"
#include "core/door.h"
#include "core/fade_manager.h"
#include "core/game_manager.h"
#include "core/item_box.h"
#include "core/item_dialog.h"
#include "core/item_drag.h"
#include "core/language.h"
#include "core/mini_game_manager.h"
#include "core/obstruct.h"
#include "core/particle_manager.h"
#include "core/pickup_obj.h"
#include "core/room.h"
#include "core/save_manager.h"
#include "core/screen_shot.h"
#include "core/side_menu.h"
#include "core/sound_manager.h"
#include "core/toggle.h"
#include "core/touch_manager.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

void RegisterManagers(Registry& registry) {
  registry.Add<SaveManager>("SaveManager");
  registry.Add<MiniGameManager>("MiniGameManager");
  registry.Add<GameManager>("GameManager");
  registry.Add<LanguageManager>("LanguageManager");
  registry.Add<LocalizeText>("LocalizeText");
  registry.Add<FadeManager>("FadeManager");
  registry.Add<Obstruct>("Obstruct");
  registry.Add<BusySign>("BusySign");
  registry.Add<SoundManager>("SoundManager");
  // Offers returns something that takes a further Offers, so a chain belongs to the class added at
  // its head.
  registry.Add<UISoundPlayer>("UISoundPlayer").Offers("PlaySound", &UISoundPlayer::PlaySound);
}

// TouchManager and PickupObj both offer an OnClickObj; the name is tied to the class it is offered
// on.
void RegisterViews(Registry& registry) {
  registry.Add<Room>("Room").Offers("Move", &Room::Move).Offers("GoBack", &Room::GoBack);
  registry.Add<TouchManager>("TouchManager").Offers("OnClickObj", &TouchManager::OnClickObj);
  registry.Add<Door>("Door").Offers("OpenClose", &Door::OpenClose);
  registry.Add<CloseSwitches>("CloseSwitches").Offers("Close", &CloseSwitches::Close);
  registry.Add<ParticleManager>("ParticleManager");
  registry.Add<PickupObj>("PickupObj").Offers("OnClickObj", &PickupObj::OnClickObj);
  registry.Add<ScreenShot>("ScreenShot")
      .Offers("OnShotButton", &ScreenShot::OnShotButton)
      .Offers("OpenScreenShotMenu", &ScreenShot::OpenScreenShotMenu)
      .Offers("CloseScreenShotMenu", &ScreenShot::CloseScreenShotMenu);
}

void RegisterItems(Registry& registry) {
  registry.Add<ItemListEntity>("ItemListEntity");
  registry.Add<ItemGenerator>("ItemGenerator");
  registry.Add<ItemBox>("ItemBox");
  registry.Add<Slot>("Slot");
  registry.Add<ItemDrag>("ItemDrag");
  // ChangeAngle is overloaded, so a bare pointer to it would be ambiguous and each cast picks one
  // version. The one without a parameter is offered as NextAngle, which keeps the two names apart.
  registry.Add<ItemDialog>("ItemDialog")
      .Offers("CloseDialog", &ItemDialog::CloseDialog)
      .Offers("NextAngle", static_cast<void (ItemDialog::*)()>(&ItemDialog::ChangeAngle))
      .Offers("ChangeAngle", static_cast<void (ItemDialog::*)(int)>(&ItemDialog::ChangeAngle))
      .Offers("BackAngle", &ItemDialog::BackAngle);
  // Offers nothing, as its OnClick is a private override that is reached through ButtonHandler.
  registry.Add<CloseItemDialogButtonHandler>("CloseItemDialogButtonHandler");
}

void RegisterMenus(Registry& registry) {
  registry.Add<SideMenu>("SideMenu").Offers("Close", &SideMenu::Close);
  registry.Add<SideMenuManager>("SideMenuManager")
      .Offers("OnBGMButton", &SideMenuManager::OnBGMButton)
      .Offers("OnSEButton", &SideMenuManager::OnSEButton)
      .Offers("OnTitleButton", &SideMenuManager::OnTitleButton);
  registry.Add<SideMenuTouch>("SideMenuTouch");
  registry.Add<RestartButtonHandler>("RestartButtonHandler");
  registry.Add<Toggle>("Toggle").Offers("SwitchToggle", &Toggle::SwitchToggle);
  // Added without any condition, like the other menus.
  registry.Add<DebugManager>("DebugManager")
      .Offers("ToggleForceCorrect", &DebugManager::ToggleForceCorrect)
      .Offers("ToggleForceUseItem", &DebugManager::ToggleForceUseItem)
      .Offers("ToggleOpenAllHints", &DebugManager::ToggleOpenAllHints)
      .Offers("ToggleDebugTouch", &DebugManager::ToggleDebugTouch)
      .Offers("ApplyEnableFlagID", &DebugManager::ApplyEnableFlagID)
      .Offers("GetItem", &DebugManager::GetItem);
}

}  // namespace

// A new component belongs in one of the groups, and also in the RunFirst list if others rely on it
// as they start. LocalizeText shows why: it reads the language once, in its own start, while
// LanguageManager holds SYSTEM until its start has asked the device. Were LocalizeText to run
// first in a scene without a GameManager, a Japanese device would get English labels. In the same
// way PickupObj spawns its item from ItemGenerator as it starts.
void RegisterCore(Registry& registry) {
  RegisterManagers(registry);
  RegisterViews(registry);
  RegisterItems(registry);
  RegisterMenus(registry);

  // The flags are loaded before anything asks for one, the inventory is restored before the debug
  // start adds to it, and the language is known and the views are ready before anything else
  // starts.
  registry.RunFirst<SaveManager, MiniGameManager, ItemListEntity, ItemGenerator, ItemBox,
                    GameManager, LanguageManager, SoundManager, Obstruct, ItemDialog, Room>();
}

}  // namespace game
