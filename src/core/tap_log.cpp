/*
 * Turns taps, flags and items into log lines, with markup for bold and colour. The three item
 * functions share LogItem and differ only in the words after the item's name.
 */
#include "core/tap_log.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

void LogItem(Item::Name item, std::string_view what) {
  LogInfo("<color=cyan>{} {}</color>", NameOf(item), what);
}

}  // namespace

std::string JoinIds(const List<float>& flagIDs) {
  // An empty list gives an empty text.
  return fmt::format("{}", fmt::join(flagIDs, ","));
}

std::string JoinWholeIds(const List<float>& flagIDs) {
  List<float> whole;
  // Cuts toward zero and keeps duplicates: 4.2 and 4.7 become "4,4".
  for (const float id : flagIDs) whole.push_back(std::trunc(id));
  return JoinIds(whole);
}

void LogTap(const SceneObject& tapped) {
  LogInfo("<b>----------</b>");
  LogInfo("<b>タッチ名:{}</b>", tapped.name);
}

void LogFlags(std::string_view label, std::string_view ids) {
  LogInfo("<color=yellow>{}:{}</color>", label, ids);
}

void LogItemUsed(Item::Name item) { LogItem(item, "を使用"); }
void LogItemObtained(Item::Name item) { LogItem(item, "を取得"); }
void LogItemNeeded(Item::Name item) { LogItem(item, "が必要"); }

}  // namespace game
