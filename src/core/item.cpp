/*
 * Names the items and turns a stage's templates into copies ready to carry. Spawn looks up a
 * template by name, copies it and gives the copy and each of its angles a sound for turning away.
 * Sources are shared by clip, so spawning the same item again adds none.
 */
#include "core/item.h"

#include <algorithm>

#include "core/sounds.h"
#include "core/touch_plays.h"
#include "engine/particles/particle_system.h"

namespace game {

Choices ChoicesOf(Item::Name) {
  // The position in this list is the enum's value, so both must keep the same order.
  static constexpr std::string_view kNames[] = {
      "None",       "one",        "two",       "three",       "four",        "five",
      "six",        "seven",      "eight",     "nine",        "ten",         "eleven",
      "twelve",     "thirteen",   "fourteen",  "fifteen",     "sixteen",     "seventeen",
      "eighteen",   "nineteen",   "twenty",    "twentyone",   "twentytwo",   "twentythree",
      "twentyfour", "twentyfive", "twentysix", "twentyseven", "twentyeight", "twentynine",
      "thirty"};
  return kNames;
}

std::string_view NameOf(Item::Name name) {
  const Choices names = ChoicesOf(name);
  const auto number = static_cast<std::size_t>(name);
  // The list has 31 entries, 0 to 30. A number outside it, such as 31, reads as "None".
  return names[number < names.size() ? number : 0];
}

void Angles::Describe(Fields& fields) {
  fields("angle", angle)("itemTouch", itemTouch)("angleAudio", angleAudio);
  fields("inputAngle", inputAngle)("showBackArrow", showBackArrow);
}

void Item::Describe(Fields& fields) {
  fields("name", name)("sprite", sprite)("particle", particle);
  fields("itemTouch", itemTouch)("itemTouches", itemTouches);
  fields("angleAudio", angleAudio)("angles", angles);
  fields("getItemAnim", getItemAnim)("beforeSprite", beforeSprite);
}

void ItemListEntity::Describe(Fields& fields) { fields("itemList", itemList); }

void ItemGenerator::Describe(Fields& fields) { fields("itemListEntity", itemListEntity); }

std::optional<Item> ItemGenerator::Spawn(Item::Name name) {
  const auto& templates = itemListEntity->itemList;
  const auto found = std::ranges::find(templates, name, &Item::name);
  // None is refused even if a template carries that name. Of two templates with one name, the
  // first is used.
  if (name == Item::Name::None || found == templates.end()) return std::nullopt;

  // The sounds go into a copy, so the stage's template stays as authored.
  Item item = *found;
  item.angleSE = TurningSound(item.angleAudio);
  for (Angles& view : item.angles) view.angleSE = TurningSound(view.angleAudio);
  return item;
}

Ref<SoundSource> ItemGenerator::TurningSound(const ClipRef& clip) {
  // A view without a clip of its own turns with the common click.
  if (!clip) return SharedSound("click");
  for (const auto& source : turningSounds) {
    if (source->clip == clip) return source;
  }
  return turningSounds.emplace_back(AddEffectSource(clip));
}

}  // namespace game
