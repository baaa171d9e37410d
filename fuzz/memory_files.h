/*
 * Keeps all files in one sorted map from full path to bytes and works out folders from the paths
 * alone. Folders therefore need no creating, and one is gone with its last file. Sorting puts
 * everything under a prefix in one run, so a listing can stop at the first path outside it.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/file_system.h"

namespace fuzz {

/// A disk that lives in memory, so that every input meets the same empty folder and leaves nothing
/// behind. A folder is whatever a file's path runs through.
class MemoryFiles final : public engine::FileSystem {
 public:
  std::optional<std::string> Read(const std::string& path) override {
    const auto file = files.find(path);
    return file == files.end() ? std::nullopt : std::optional(file->second);
  }

  bool Exists(const std::string& path) override {
    const auto after = files.lower_bound(path);
    return after != files.end() && (after->first == path || after->first.starts_with(path + "/"));
  }

  std::vector<std::string> Names(const std::string& folder) override {
    std::vector<std::string> names;
    const std::string prefix = folder + "/";
    for (auto file = files.lower_bound(prefix); file != files.end(); ++file) {
      if (!file->first.starts_with(prefix)) break;
      std::string name = file->first.substr(prefix.size());
      // Cuts at the next slash, so "/data/a/x" and "/data/a/y" in "/data" both give "a". They are
      // neighbours in the map, so comparing with the last name drops the repeat.
      name = name.substr(0, name.find('/'));
      if (names.empty() || names.back() != name) names.push_back(std::move(name));
    }
    return names;
  }

  void Write(const std::string& path, std::string_view bytes) override {
    files.insert_or_assign(path, std::string(bytes));
  }

  void Rename(const std::string& from, const std::string& to) override {
    auto file = files.extract(from);
    if (!file) throw engine::FileError("cannot rename " + from + ": it is not there");
    // Replaces a file that already has the new name.
    files.insert_or_assign(to, std::move(file.mapped()));
  }

  void Remove(const std::string& path) override {
    std::erase_if(files, [&](const auto& file) {
      // The added slash spares siblings: removing "/data" takes "/data/a" but leaves "/database".
      return file.first == path || file.first.starts_with(path + "/");
    });
  }

  void Clear() { files.clear(); }

 private:
  std::map<std::string, std::string> files;
};

}  // namespace fuzz
