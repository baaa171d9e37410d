#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class FileSystem;

/// The device's small settings. Changes reach the disk on Flush, on pause and on quit.
class Preferences {
 public:
  /// A file that cannot be read is set aside with an error in the log, and the store starts empty.
  Preferences(FileSystem& files, std::string path);

  bool Has(std::string_view key) const { return entries.contains(key); }
  int Number(std::string_view key, int fallback = 0) const;
  std::string Text(std::string_view key, std::string fallback = {}) const;

  void Set(std::string_view key, int number) { Store(key, number); }
  void Set(std::string_view key, std::string text) { Store(key, std::move(text)); }
  void Remove(std::string_view key);

  /// A write that fails is logged, and tried again by the next call.
  void Flush();
  /// Whether a Flush has failed since the store was made.
  bool HasFailedToWrite() const { return failedToWrite; }
  const std::string& Path() const { return path; }

 private:
  using Value = std::variant<int, std::string>;

  void Load();
  void Store(std::string_view key, Value value);

  FileSystem& files;
  std::string path;
  std::map<std::string, Value, std::less<>> entries;
  bool changed = false;
  bool failedToWrite = false;
};

}  // namespace engine
