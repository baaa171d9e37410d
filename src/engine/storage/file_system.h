#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game's only way to the disk, so that a test can fail any one operation. Every failure is a
/// FileError that names the path.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  /// Nothing when there is no such file.
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  virtual bool Exists(const std::string& path) = 0;
  /// The names in a folder, sorted; none when there is no such folder.
  virtual std::vector<std::string> Names(const std::string& folder) = 0;

  /// Makes the folders above the file, and returns once the bytes are on the disk.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  /// Removes a file, or a folder with all it holds; neither need exist.
  virtual void Remove(const std::string& path) = 0;

  /// Wherever the process dies, the file holds either all its old bytes or all the new ones.
  void Replace(const std::string& path, std::string_view bytes);
  /// Moves a damaged file to a name that nothing has yet, and returns that name.
  std::string SetAside(const std::string& path);
};

/// The real disk. Safe to use from several threads.
class Disk : public FileSystem {
 public:
  /// Syncing is what survives a power cut; a throw-away folder can do without the wait.
  enum class Sync { Always, Never };

  explicit Disk(Sync sync = Sync::Always) : sync(sync) {}

  std::optional<std::string> Read(const std::string& path) override;
  bool Exists(const std::string& path) override;
  std::vector<std::string> Names(const std::string& folder) override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;

 private:
  Sync sync;
};

}  // namespace engine
