#pragma once

#include <string>
#include <string_view>

namespace replay {

class Player;

/// Plays a script, as docs/replay.md describes them. A line that fails, or that logs an error, is a
/// Failure that starts with "file:line:". Screenshots are skipped when there is no folder for them.
void PlayFile(Player& player, const std::string& path, const std::string& shotsFolder = {});

/// The same for lines that are in no file.
void PlayText(Player& player, std::string_view text, const std::string& shotsFolder = {});

}  // namespace replay
