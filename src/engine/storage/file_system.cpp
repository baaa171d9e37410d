/*
 * Implements file access on POSIX calls and turns their failures into FileErrors. Replace and
 * SetAside are built from the virtual Write, Exists and Rename, so they work over any FileSystem.
 * Disk supplies those operations, and its `sync` setting decides whether Write and Rename also
 * wait for the device.
 */
#include "engine/storage/file_system.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The default argument is evaluated at the call, so it picks up the `errno` of the operation that
// just failed. Callers that hold an error code pass it instead.
[[noreturn]] void Fail(std::string_view verb, const std::string& path,
                       std::error_code error = {errno, std::generic_category()}) {
  throw FileError(fmt::format("cannot {} {}: {}", verb, path, error.message()));
}

class OpenFile {
 public:
  // A failed open leaves a negative descriptor, which the caller must check. The mode matters only
  // when the file is created.
  OpenFile(const std::string& path, int flags)
      : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  ~OpenFile() {
    if (descriptor >= 0) ::close(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  const int descriptor;
};

}  // namespace

void FileSystem::Replace(const std::string& path, std::string_view bytes) {
  // Beside the target, so that the rename stays within one folder and swaps the file in one step.
  // If Write fails, the old file is untouched.
  const std::string temporary = path + ".tmp";
  Write(temporary, bytes);
  Rename(temporary, path);
}

std::string FileSystem::SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  // For `a.json` the names tried are `a.json.damaged`, `a.json.damaged2`, `a.json.damaged3` and so
  // on.
  for (int n = 2; Exists(aside); ++n) aside = fmt::format("{}.damaged{}", path, n);
  Rename(path, aside);
  return aside;
}

std::optional<std::string> Disk::Read(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  if (file.descriptor < 0) {
    // ENOTDIR means that a parent in the path is a file, so the path cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("open", path);
  }
  std::string bytes;
  char chunk[1 << 16];
  // Zero marks the end of the file. A read interrupted by a signal is tried again, and an empty
  // file gives an empty string, not nullopt.
  while (const auto count = ::read(file.descriptor, chunk, sizeof chunk)) {
    if (count > 0) bytes.append(chunk, count);
    if (count < 0 && errno != EINTR) Fail("read", path);
  }
  return bytes;
}

bool Disk::Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::vector<std::string> Disk::Names(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void Disk::Write(const std::string& path, std::string_view bytes) {
  std::error_code error;
  // A bare file name has no parent folder to make.
  if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) {
    fs::create_directories(folder, error);
  }
  if (error) Fail("make the folder for", path, error);

  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.descriptor < 0) Fail("create", path);
  while (!bytes.empty()) {
    const auto count = ::write(file.descriptor, bytes.data(), bytes.size());
    // A write may take only part of the bytes, so the loop goes on with the rest.
    if (count > 0) bytes.remove_prefix(count);
    if (count < 0 && errno != EINTR) Fail("write", path);
  }
  if (sync == Sync::Always && ::fsync(file.descriptor) != 0) Fail("sync", path);
}

void Disk::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
  if (sync == Sync::Never) return;

  // The new name lives in the folder. Not every file system can sync one, so that may fail.
  const OpenFile folder(fs::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY);
  if (folder.descriptor >= 0) ::fsync(folder.descriptor);
}

void Disk::Remove(const std::string& path) {
  std::error_code error;
  // A path that does not exist is not an error here.
  fs::remove_all(path, error);
  if (error) Fail("remove", path, error);
}

}  // namespace engine
