/*
 * Turns the map of entries into a JSON file of two parallel columns and back, and guards a file
 * that could not be taken in. Load settles the state that Store obeys: writable, damaged until the
 * old file has been moved away, or unreadable for the rest of the run. Failures are logged here
 * and also queued as troubles, which other code collects through TakeSaveTrouble.
 */
#include "core/save_file.h"

#include <algorithm>
#include <deque>
#include <set>

#include "core/record_json.h"
#include "engine/storage/file_system.h"
#include "services/services.h"

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Troubles {
  std::set<SaveTrouble::Kind> met;
  std::deque<SaveTrouble> untold;
};

Static<Troubles> troubles;

// The key and the value at the same index belong together. The two names are part of the file
// format, so saves already on disk depend on them.
struct Columns {
  List<std::string> keys;
  List<std::string> values;

  void Describe(Fields& fields) { fields("keys", keys)("values", values); }
};

SaveEntries Decode(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Columns columns;
  ReadJson(text, FieldsOf(columns));

  SaveEntries entries;
  // With 5 keys and 3 values, the first 3 pairs are kept and the 2 other keys are left out.
  const int paired = std::min(columns.keys.Count(), columns.values.Count());
  if (columns.keys.Count() != columns.values.Count()) {
    LogWarning("The save holds {} keys and {} values; the {} without a partner are left out",
               columns.keys.Count(), columns.values.Count(),
               std::max(columns.keys.Count(), columns.values.Count()) - paired);
  }
  for (int i = 0; i < paired; ++i) {
    // The game never writes an empty key, and could neither read nor remove one.
    if (!columns.keys[i].empty()) {
      entries[columns.keys[i]] = columns.values[i];
    } else {
      LogWarning("The save holds a value without a key, which is left out");
    }
  }
  // JSON such as {} parses without giving any entries, and would pass for an empty save that the
  // next Store replaces. A real empty save still has its "keys" column and is accepted.
  if (entries.empty() && text.find("\"keys\"") == std::string_view::npos) throw Fault("not a save");
  return entries;
}

std::string Encode(const SaveEntries& entries) {
  Columns columns;
  for (const auto& [key, value] : entries) {
    columns.keys.push_back(key);
    columns.values.push_back(value);
  }
  return fmt::format("{}{}\n", kByteOrderMark, WriteJson(FieldsOf(columns)));
}

/// All progress hangs on this one read, so it gets a second chance.
std::optional<std::string> ReadPatiently(const std::string& path) {
  try {
    return TheWorld().Files().Read(path);
  } catch (const FileError&) {
    return TheWorld().Files().Read(path);
  }
}

}  // namespace

void ReportSaveTrouble(SaveTrouble trouble) {
  // A kind stays in met after its trouble has been taken from the queue, so a Store that keeps
  // failing is reported once and not at each attempt.
  if (troubles->met.insert(trouble.kind).second) troubles->untold.push_back(std::move(trouble));
}

std::optional<SaveTrouble> TakeSaveTrouble() {
  if (troubles->untold.empty()) return std::nullopt;
  SaveTrouble first = std::move(troubles->untold.front());
  troubles->untold.pop_front();
  return first;
}

SaveFile::SaveFile() {
  const auto& build = services::Get().build;
  path = fmt::format("{}/{}.{}.savedata.json", TheWorld().DataFolder(), build.companyName,
                     build.productName);
}

SaveEntries SaveFile::Load() {
  try {
    if (const auto text = ReadPatiently(path)) return Decode(*text);
  } catch (const FileError& error) {
    state = State::Unreadable;
    LogError("The save cannot be read, so nothing is saved this time: {}", error.what());
    ReportSaveTrouble({SaveTrouble::Kind::Unreadable, path});
  } catch (const Fault& damage) {
    // Set before SetAside is called below, because a successful move turns the state back to
    // Writable.
    state = State::Damaged;
    LogError("The save {} is damaged ({}); starting afresh", path, damage.what());
    // Where it ends up, even if that is where it is.
    ReportSaveTrouble({SaveTrouble::Kind::Damaged, SetAside().value_or(path)});
  }
  return {};
}

bool SaveFile::Store(const SaveEntries& entries) {
  // Another try at moving the damaged file. If it works, the state is Writable and this same call
  // goes on to write; if not, both checks below are passed over and the trouble is NotSaved.
  if (state == State::Damaged) SetAside();
  // The player has heard of an unreadable save already, and that nothing is saved this run.
  if (state == State::Unreadable) return false;
  if (state == State::Writable) {
    try {
      TheWorld().Files().Replace(path, Encode(entries));
      return true;
    } catch (const FileError& error) {
      // The state stays Writable after a failed write, so the next Store tries again.
      LogError("The game could not be saved: {}", error.what());
    }
  }
  ReportSaveTrouble({SaveTrouble::Kind::NotSaved, path});
  return false;
}

std::optional<std::string> SaveFile::SetAside() {
  try {
    std::string kept = TheWorld().Files().SetAside(path);
    LogWarning("The damaged save is kept as {}", kept);
    state = State::Writable;
    return kept;
  } catch (const FileError& error) {
    LogError("Nothing is saved until the damaged save can be set aside: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace game
