#pragma once

#include <map>
#include <optional>
#include <string>

namespace game {

using SaveEntries = std::map<std::string, std::string, std::less<>>;

/// Something that went wrong with the save, of which the player must hear.
struct SaveTrouble {
  enum class Kind { NotSaved, Damaged, Unreadable };

  Kind kind = Kind::NotSaved;
  /// The file that the game tried to write, or where the one that it could not take in is kept.
  std::string where;

  bool operator==(const SaveTrouble&) const = default;
};

/// To be told of, unless one of its kind has been already this run.
void ReportSaveTrouble(SaveTrouble trouble);
/// Each kind of trouble once a run, the earliest first; nothing when all have been told.
std::optional<SaveTrouble> TakeSaveTrouble();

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

  /// Where the damaged file is now kept, or nothing when it could not be moved.
  std::optional<std::string> SetAside();

  std::string path;
  State state = State::Writable;
};

}  // namespace game
