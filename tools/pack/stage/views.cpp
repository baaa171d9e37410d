/*
 * Collects a stage's views from its drawings and descriptions, checks how each is entered, and
 * groups them into rooms. A path starts with the digit of its room, and each further character
 * goes one view deeper. The constructor adds the drawn views, then applies the descriptions, then
 * checks the ways in, since those checks need the complete set. Steps may still call Extend before
 * Facts lays everything out.
 */
#include "pack/stage/views.h"

#include <fmt/format.h>

namespace pack {
namespace {

// Digits up to 4 are walls and the rest sub-rooms: "2a" is in "Wall2", "5" in "SubRoom5".
bool IsOnWall(const std::string& path) { return path[0] <= '4'; }

std::string RoomOf(const std::string& path) {
  return fmt::format("{}{}", IsOnWall(path) ? "Wall" : "SubRoom", path[0]);
}

}  // namespace

Views::Views(const Catalog& catalog, const Value& origin, Problems& problems) : origin(origin) {
  for (const std::string& path : catalog.viewSheets) {
    // A view that is only drawn has no YAML to point at, so its errors name the first line of its
    // sheet's file.
    const Value at = Value::Place(catalog.sheets.at(path).file, 1);
    Add(path, at.Text(path));
  }
  for (const auto& [path, entry] : catalog.views) problems.Try([&] { Describe(entry); });
  for (const auto& [path, view] : views) problems.Try([&] { CheckWayIn(path, view); });
  problems.Try([&] {
    const Value written = catalog.Section("start");
    // The default start is checked too, with the error put on `origin`.
    Need(written.IsNothing() ? origin.Text(start) : written);
    if (!written.IsNothing()) start = written.AsText();
  });
}

void Views::Add(const std::string& path, const Value& sheet) {
  views[path] = {sheet,
                 {sheet.Record({{"draw", sheet}, {"unique", sheet.Switch(true)}, {"View", {}}})}};
}

void Views::Describe(const Entry& entry) {
  const Value borrowed = entry.value["draw"];
  // A view without a sheet of its own can borrow one through `draw`; with neither, Need fails.
  if (!Has(entry.Name()) && !borrowed.IsNothing()) Add(entry.Name(), borrowed);
  Need(entry.key);
  std::vector<Entry> entries = entry.value.Entries();
  // `from` is moved out of the description because Facts gives it as the source of the sub-room.
  if (std::erase_if(entries, [](const Entry& key) { return key.Name() == "from"; }) > 0) {
    views[entry.Name()].from = entry.value["from"];
  }
  Extend(entry.Name(), entry.value.Map(entries));
}

void Views::CheckWayIn(const std::string& path, const View& view) const {
  // The last character is cut off: "1ab" is entered from "1a", and "1" has no outer view. So "5"
  // must say `from`, while "1" and "5a" must not.
  const std::string outer = path.substr(0, path.size() - 1);
  if (!outer.empty() && !Has(outer)) {
    view.origin.Fail(
        fmt::format("view {} is entered from view {}, which does not exist", path, outer));
  }
  const bool isEntry = outer.empty() && !IsOnWall(path);
  if (isEntry && view.from.IsNothing()) {
    view.origin.Fail(fmt::format("view {} must say which view it is entered 'from'", path));
  }
  if (view.from.IsNothing()) return;
  if (!isEntry) view.from.Fail("only the entry view of a sub-room, 5 to 9, says 'from'");
  Need(view.from);
}

void Views::Need(const Value& path) const {
  if (!Has(path.AsText()))
    path.Fail(fmt::format("no view {0}: views/{0}.svg is missing", path.AsText()));
}

void Views::Extend(const std::string& path, const Value& description) {
  views.at(path).descriptions.push_back(description);
}

Value Views::Facts() const {
  std::map<std::string, std::vector<Entry>> viewsByRoom;
  for (const auto& [path, view] : views) {
    const Value& at = view.origin;
    // At first the start view is shown, and so is the main view of each wall.
    const bool shown = path == start || (path.size() == 1 && IsOnWall(path));
    viewsByRoom[path.substr(0, 1)].push_back(
        {at.Text(path),
         at.Record({{"shown", at.Switch(shown)}, {"also", at.List(view.descriptions)}})});
  }

  std::vector<Entry> rooms;
  std::vector<Value> walls, subRooms;
  for (const auto& [digit, children] : viewsByRoom) {
    const Value name = origin.Text(RoomOf(digit));
    rooms.push_back({name, origin.Record({{"shown", origin.Switch(start.starts_with(digit))},
                                          {"anchor", origin.Text("fill")},
                                          {"children", origin.Map(children)}})});
    // A sub-room is listed only if its entry view exists, as `from` is read from that view.
    if (IsOnWall(digit)) {
      walls.push_back(name);
    } else if (Has(digit)) {
      subRooms.push_back(origin.Record({{"room", name}, {"source", views.at(digit).from}}));
    }
  }
  return origin.Record({{"start", origin.Text(start)},
                        {"rooms", origin.Map(rooms)},
                        {"walls", origin.List(walls)},
                        {"subRooms", origin.List(subRooms)}});
}

}  // namespace pack
