#pragma once

#include <map>
#include <string>

namespace game {

using SaveEntries = std::map<std::string, std::string, std::less<>>;

/// The save on the disk: a byte-order mark and one line, {"keys":[...],"values":[...]}.
/// Nothing here throws, and a file that could not be taken in is never written over.
class SaveFile {
 public:
  /// In the World's data folder, named after the build's company and product.
  SaveFile();

  /// Empty when there is no file, or when it is damaged; that one is set aside.
  SaveEntries Load();
  /// False when it could not be done.
  bool Store(const SaveEntries& entries);

 private:
  enum class State { Writable, Damaged, Unreadable };

  void SetAside();

  std::string path;
  State state = State::Writable;
};

}  // namespace game
