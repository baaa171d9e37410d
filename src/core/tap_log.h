#pragma once

#include <string>
#include <string_view>

#include "core/item.h"

namespace game {

/// "4,5.5", and the same with the fractions cut off: "4,5".
std::string JoinIds(const List<float>& flagIDs);
std::string JoinWholeIds(const List<float>& flagIDs);

/// The lines that tell a stage's author what a tap did. A block starts with LogTap.
void LogTap(const SceneObject& tapped);
/// "label:ids", in yellow.
void LogFlags(std::string_view label, std::string_view ids);
void LogItemUsed(Item::Name item);
void LogItemObtained(Item::Name item);
void LogItemNeeded(Item::Name item);

}  // namespace game
