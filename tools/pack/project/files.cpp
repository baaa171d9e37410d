/*
 * Reads, lists and digests source files, and replaces output files in one step. WriteIfChanged
 * compares first, so unchanged output is left untouched.
 */
#include "pack/project/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/storage/file_system.h"

namespace pack {

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& file) { return engine::Disk().Read(file).value_or(""); }

bool WriteIfChanged(const std::string& file, std::string_view bytes) {
  engine::Disk disk(engine::Disk::Sync::Never);
  // A missing file differs even from empty bytes, so an empty file still gets created.
  if (disk.Read(file) == bytes) return false;
  // Several packers may share one cache.
  const std::string temporary = fmt::format("{}.{}.tmp", file, gettid());
  // The temporary file lies beside its target, so the rename stays within one folder. It must come
  // after the write, or readers could meet half a file.
  disk.Write(temporary, bytes);
  disk.Rename(temporary, file);
  return true;
}

std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  if (!fs::is_directory(folder)) return files;
  constexpr auto kFollowLinks = fs::directory_options::follow_directory_symlink;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, kFollowLinks)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      files.push_back(entry.path().lexically_relative(folder));
    }
  }
  // Directories come in no fixed order, and a folder's stamp depends on the order of its files.
  std::ranges::sort(files);
  return files;
}

std::string Digest(std::string_view bytes) {
  // The length follows the hash, in hexadecimal: 26 bytes end in -1a.
  return fmt::format("{:016x}-{:x}", std::hash<std::string_view>()(bytes), bytes.size());
}

}  // namespace pack
