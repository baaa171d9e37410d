#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// An archive's contents by entry name.
using ZipEntries = std::map<std::string, std::string>;

struct ZipLimits {
  std::size_t entries;
  std::size_t entryBytes;
  std::size_t totalBytes;
};

/// Faults when the archive is damaged or would unpack to more than the limits allow.
ZipEntries Unzip(std::string_view archive, const ZipLimits& limits);

/// The same entries always give the same bytes.
std::string Zip(const ZipEntries& entries);

}  // namespace engine
