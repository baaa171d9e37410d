/*
 * Sorts sprites into one set per slot and draws a numbered picture from a set. Sets given by the
 * scene are used as they are; otherwise the names decide, through GroupKey.
 */
#include "puzzles/sprite_sets.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include "engine/ui/image.h"

namespace game {

namespace {

// For "lamp_a_2_on" the loop strips "lamp_" and "a_", the cut leaves "2", and the key is 2. A
// third field such as "2x" has no key, since the whole field must be a number.
std::optional<int> GroupKey(std::string_view name) {
  for (int skipped = 0; skipped < 2; ++skipped) {
    const auto separator = name.find('_');
    if (separator == std::string_view::npos) return std::nullopt;
    name.remove_prefix(separator + 1);
  }
  name = name.substr(0, name.find('_'));

  int key = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data(), end, key);
  if (error != std::errc() || stop != end) return std::nullopt;
  return key;
}

}  // namespace

// Keys 5, 2, 5 give two sets: the first and third sprite, then the second. Sprites without a key
// share one set.
List<SpriteArray> SpriteSets::Sets() const {
  if (!spriteArray.empty()) return spriteArray;

  List<SpriteArray> sets;
  List<std::optional<int>> keys;
  for (const SpriteRef& sprite : inputSprites) {
    const auto key = sprite ? GroupKey(sprite->name) : std::nullopt;
    // For a new key this equals the index of the set about to be added.
    const std::size_t set = std::ranges::find(keys, key) - keys.begin();
    if (set == keys.size()) {
      keys.push_back(key);
      sets.emplace_back();
    }
    sets[set].sprites.push_back(sprite);
  }
  return sets;
}

void SpriteSets::DescribeSets(Fields& fields) {
  fields("inputSprites", inputSprites)("spriteArray", spriteArray);
}

// A badly named sprite only adds a complaint; too few sets is what returns false.
bool SpriteSets::ValidateSets(int slots, Complaints& complaints) const {
  for (const SpriteRef& sprite : inputSprites) {
    if (!spriteArray.empty() || !sprite || GroupKey(sprite->name)) continue;
    complaints.push_back(fmt::format(
        "the sprite {} needs a number as the third field of its name, as in lamp_a_2_on",
        sprite->name));
  }
  const int sets = Sets().Count();
  if (sets < slots) {
    complaints.push_back(fmt::format("there are {} slots but {} sets of pictures", slots, sets));
  }
  return sets >= slots;
}

// Number 1 draws `sprites[0]`. The caller must keep the number within the list's length.
void ShowNumbered(Image& image, const List<SpriteRef>& sprites, int number, Color color) {
  image.sprite = number > 0 ? sprites[number - 1] : nullptr;
  image.color = number > 0 ? color : kClearWhite;
}

}  // namespace game
