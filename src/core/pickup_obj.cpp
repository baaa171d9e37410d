/*
 * Spawns its item once at start and gives that same item at every tap.
 */
#include "core/pickup_obj.h"

#include "core/item_box.h"
#include "core/item_dialog.h"
#include "core/save_data.h"
#include "core/save_manager.h"
#include "engine/audio/sound_source.h"

namespace game {

void PickupObj::Describe(Fields& fields) {
  fields("enableFlagID", enableFlagID)("itemName", itemName);
}

void PickupObj::WhenStarted() {
  item = ItemGenerator::instance->Spawn(itemName);
  getItemSound = TheWorld().Tagged("GetItemSound").front()->Need<SoundSource>();
}

void PickupObj::OnClickObj() {
  // Throws std::bad_optional_access if tapped before WhenStarted has run.
  const Item& given = item.value();
  // Lives to the end of the method, so setting the flag and storing the item both happen within
  // it.
  const SaveStep step;
  SaveManager::instance->SetEnableFlag(enableFlagID);
  ItemDialog::instance->OpenDialog(given);
  ItemBox::instance->SetItem(given);
  getItemSound->Play();
}

}  // namespace game
