#pragma once

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/file_system.h"

namespace support {

/// The real disk, counting every operation, one of which can go wrong.
///
/// An I/O error fails the one operation. A full disk and a read-only folder fail every write from
/// that operation on, until Mend. A write that fails leaves half its bytes behind, and so does one
/// that dies. Checks and listings fail as the real disk's do: they find nothing.
///
/// A death freezes the disk: nothing from that operation on reaches it, until Mend. It throws
/// nothing, for saves also run in destructors, where a throw would end the test itself; the test
/// crashes the app once the fault has struck.
class FaultyDisk final : public engine::FileSystem {
 public:
  enum class Fault { IoError, DiskFull, ReadOnly, Death };

  struct Operation {
    std::string verb;
    std::string path;
    bool writes;
  };

  /// At the operation of that number, counting from 1 from now on; 0 arms nothing.
  void Arm(Fault kind, int number) {
    const std::scoped_lock lock(mutex);
    fault = kind;
    at = number;
    count = 0;
    hasStruck = false;
    journal.clear();
  }
  /// Every operation goes ahead again.
  void Mend() {
    const std::scoped_lock lock(mutex);
    at = 0;
    isDead = false;
  }

  /// Whether an armed fault has been met since Arm.
  bool HasStruck() const {
    const std::scoped_lock lock(mutex);
    return hasStruck;
  }
  /// Every operation since Arm, or since the start.
  std::vector<Operation> Journal() const {
    const std::scoped_lock lock(mutex);
    return journal;
  }

  std::optional<std::string> Read(const std::string& path) override {
    if (Meet("read", path, false) == Outcome::Fails) Throw("open", path);
    return disk.Read(path);
  }
  bool Exists(const std::string& path) override {
    return Meet("check", path, false) != Outcome::Fails && disk.Exists(path);
  }
  std::vector<std::string> Names(const std::string& folder) override {
    if (Meet("list", folder, false) == Outcome::Fails) return {};
    return disk.Names(folder);
  }
  void Write(const std::string& path, std::string_view bytes) override {
    switch (Meet("write", path, true)) {
      case Outcome::Goes:
        return disk.Write(path, bytes);
      case Outcome::Fails:
        disk.Write(path, bytes.substr(0, bytes.size() / 2));
        Throw("write", path);
      case Outcome::Dies:
        return disk.Write(path, bytes.substr(0, bytes.size() / 2));
      case Outcome::IsLost:
        return;
    }
  }
  void Rename(const std::string& from, const std::string& to) override {
    Change("rename", from, [&] { disk.Rename(from, to); });
  }
  void Remove(const std::string& path) override {
    Change("remove", path, [&] { disk.Remove(path); });
  }

 private:
  enum class Outcome { Goes, Fails, Dies, IsLost };

  Outcome Meet(const char* verb, const std::string& path, bool writes) {
    const std::scoped_lock lock(mutex);
    if (isDead) return writes ? Outcome::IsLost : Outcome::Goes;
    journal.push_back({verb, path, writes});
    const int number = ++count;
    if (at == 0 || number < at) return Outcome::Goes;
    switch (fault) {
      case Fault::IoError:
        if (number > at) return Outcome::Goes;
        break;
      case Fault::DiskFull:
      case Fault::ReadOnly:
        if (!writes) return Outcome::Goes;
        break;
      case Fault::Death:
        isDead = true;
        break;
    }
    hasStruck = true;
    return isDead ? Outcome::Dies : Outcome::Fails;
  }

  template <class Action>
  void Change(const char* verb, const std::string& path, Action act) {
    switch (Meet(verb, path, true)) {
      case Outcome::Goes:
        return act();
      case Outcome::Fails:
        Throw(verb, path);
      case Outcome::Dies:
      case Outcome::IsLost:
        return;
    }
  }

  [[noreturn]] void Throw(const char* verb, const std::string& path) const {
    const int error = fault == Fault::DiskFull ? ENOSPC : fault == Fault::ReadOnly ? EROFS : EIO;
    throw engine::FileError(fmt::format("cannot {} {}: {}", verb, path, std::strerror(error)));
  }

  engine::Disk disk{engine::Disk::Sync::Never};
  mutable std::mutex mutex;
  Fault fault = Fault::IoError;
  int at = 0;
  int count = 0;
  bool isDead = false;
  bool hasStruck = false;
  std::vector<Operation> journal;
};

}  // namespace support
