#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// Empty for a file that is not there.
std::string ReadBytes(const std::string& file);

/// Leaves a file that already holds these bytes alone, so that its time stays a version stamp.
/// Nobody ever sees half of the new bytes. Returns whether it wrote.
bool WriteIfChanged(const std::string& file, std::string_view bytes);

/// Every file at any depth, sorted, as paths from the folder.
std::vector<std::string> FilesBelow(const std::string& folder);

/// A short name for these bytes, to tell when they change.
std::string Digest(std::string_view bytes);

}  // namespace pack
