// A scene as a hostile bundle could hold it, past the archive's checks, built against every class
// that the game knows. Any picture or sound that it names is there, and half the inputs are read as
// a debug build reads them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/scene_reader.h"
#include "engine/base/fault.h"
#include "engine/scene/registry.h"
#include "quiet_log.h"
#include "stages/register.h"

namespace {

struct Supplies {
  Supplies() { game::RegisterGameClasses(classes); }

  engine::Registry classes;
  engine::SpriteRef sprite = std::make_shared<engine::Sprite>(engine::Sprite{.name = "any"});
  engine::ClipRef clip = std::make_shared<engine::Clip>(engine::Clip{.name = "any", .seconds = 1});
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Supplies supplies;
  try {
    engine::ReadScene({reinterpret_cast<const char*>(data), size},
                      {supplies.classes, [](const std::string&) { return supplies.sprite; },
                       [](const std::string&) { return supplies.clip; },
                       /*debug=*/size % 2 == 0});
  } catch (const engine::Fault&) {
  }
  return 0;
}
