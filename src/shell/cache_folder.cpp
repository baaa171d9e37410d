/*
 * Works out where a bundle lies on the disk, and writes and removes versions there. The path runs
 * from the cache folder through the escaped object path and the stamp to the data file.
 */
#include "shell/cache_folder.h"

#include "core/vocabulary.h"
#include "engine/storage/file_system.h"
#include "services/services.h"
#include "services/url.h"

namespace game {
namespace {

std::string FolderOf(const std::string& objectPath) {
  // Escaping makes one folder name of a path with slashes: "a/b" becomes "a%2Fb".
  return BundleCacheFolder() + "/" + services::EscapeUrlComponent(objectPath);
}

}  // namespace

std::string BundleCacheFolder() { return services::Get().device.cacheFolder + "/bundles"; }

std::string GetCachePath(const std::string& objectPath, VersionStamp stamp) {
  return FolderOf(objectPath) + "/" + stamp.Text() + "/__data";
}

void FileInCache(const std::string& objectPath, VersionStamp stamp, std::string_view bytes) {
  TheWorld().Files().Replace(GetCachePath(objectPath, stamp), bytes);
}

void KeepOnlyVersion(const std::string& objectPath, VersionStamp stamp) {
  FileSystem& files = TheWorld().Files();
  const std::string folder = FolderOf(objectPath);
  for (const std::string& version : files.Names(folder)) {
    // Version folders are named by the stamp's text, as in GetCachePath.
    if (version != stamp.Text()) files.Remove(folder + "/" + version);
  }
}

}  // namespace game
