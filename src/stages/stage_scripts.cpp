/*
 * Hands one registry to each stage's Register in turn. A stage such as ToyShop passes it on to its
 * own AddActions, AddLoops and AddOpening, which add classes under names like "ToyShop.Train". A
 * new stage needs both its include and its call here.
 */
#include "stages/stage_scripts.h"

#include "stages/BeachHouse/stage.h"
#include "stages/Camp/stage.h"
#include "stages/CandyHouse/stage.h"
#include "stages/Chapel/stage.h"
#include "stages/Concert/stage.h"
#include "stages/HawaianCafe/stage.h"
#include "stages/Hinamatsuri/stage.h"
#include "stages/Matsuri/stage.h"
#include "stages/Office/stage.h"
#include "stages/Park/stage.h"
#include "stages/Pool/stage.h"
#include "stages/PublicBath/stage.h"
#include "stages/RamenShop/stage.h"
#include "stages/SantaHouse/stage.h"
#include "stages/School/stage.h"
#include "stages/Station/stage.h"
#include "stages/SteakHouse/stage.h"
#include "stages/SuiteRoom/stage.h"
#include "stages/ToyShop/stage.h"
#include "stages/Tsukimi/stage.h"
#include "stages/TwentyTwentyfive/stage.h"
#include "stages/YogaStudio/stage.h"

namespace game {

// The stages share this registry and reuse class names, so the stage prefix is what keeps
// "ToyShop.Opening" apart from "YogaStudio.Opening".
void RegisterStageScripts(Registry& registry) {
  // One line for each stage.
  BeachHouse::Register(registry);
  Camp::Register(registry);
  CandyHouse::Register(registry);
  Chapel::Register(registry);
  Concert::Register(registry);
  HawaianCafe::Register(registry);
  Hinamatsuri::Register(registry);
  Matsuri::Register(registry);
  Office::Register(registry);
  Park::Register(registry);
  Pool::Register(registry);
  PublicBath::Register(registry);
  RamenShop::Register(registry);
  SantaHouse::Register(registry);
  School::Register(registry);
  Station::Register(registry);
  SteakHouse::Register(registry);
  SuiteRoom::Register(registry);
  ToyShop::Register(registry);
  Tsukimi::Register(registry);
  TwentyTwentyfive::Register(registry);
  // Which groups a stage passes on is settled in its stage.h: this one calls AddLoops and
  // AddOpening alone.
  YogaStudio::Register(registry);
}

}  // namespace game
