#pragma once

#include <string>
#include <string_view>

#include "shell/version_stamp.h"

namespace game {

/// Where downloaded bundles are kept: a folder for each object, and in it one for each version.
std::string BundleCacheFolder();

/// Whatever the object's path holds, the file lies inside the cache.
std::string GetCachePath(const std::string& objectPath, VersionStamp stamp);

/// Files a bundle that has been checked. Until it is whole on the disk it has a temporary name.
void FileInCache(const std::string& objectPath, VersionStamp stamp, std::string_view bytes);

/// Removes every other version of the object.
void KeepOnlyVersion(const std::string& objectPath, VersionStamp stamp);

}  // namespace game
