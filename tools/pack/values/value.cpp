/*
 * Turns YAML into a tree of immutable nodes and blames errors on the file and line a value came
 * from. `ReadFile` parses, `YamlReader` converts node by node, and later values are built through
 * `Make`, which copies the place of an existing one. Copies share a node, but each carries its own
 * scope. `Entries`, `Items` and `[]` pass the scope of the whole on to the parts they hand out, so
 * variables can be attached without touching the tree.
 */
#include "pack/values/value.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "pack/project/files.h"

namespace pack {
namespace {

/// The parser wrongly ends a plain text at a question mark inside `{...}`, so it is shown a
/// private-use character instead.
constexpr std::string_view kQuestionMark = "?", kStandIn = "\uE03F";

// Goes on behind the inserted text, so a replacement that contains `from` is not replaced again.
// `from` must not be empty.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

// Only the member that belongs to `kind` is filled; `Has` and `[]` rely on `entries` being empty
// for anything but a map. `hasVariables` is set by `YamlReader` alone, which is what makes the
// text of made values final.
struct Value::Node {
  Kind kind = Kind::Nothing;
  std::string text;
  bool hasVariables = false;
  std::vector<Value> items;
  std::vector<Entry> entries;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

class YamlReader {
 public:
  explicit YamlReader(const std::string& file) : file(std::make_shared<std::string>(file)) {}

  /// The parser puts an empty value on the line of whatever follows it, hence `keyLine`.
  Value Convert(const YAML::Node& yaml, int keyLine) const {
    // yaml-cpp counts lines from 0, messages count from 1.
    Value::Node node{.file = file, .line = yaml.IsNull() ? keyLine : yaml.Mark().line + 1};
    if (yaml.IsScalar()) {
      node.kind = Value::Kind::Text;
      // Keys pass through here too, so their question marks also come back.
      node.text = Replaced(yaml.Scalar(), kStandIn, kQuestionMark);
      node.hasVariables = node.text.find('$') != std::string::npos;
    } else if (yaml.IsSequence()) {
      node.kind = Value::Kind::List;
      // An empty item is put on the line of its list.
      for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, node.line));
    } else if (yaml.IsMap()) {
      node.kind = Value::Kind::Map;
      for (const auto& pair : yaml) AddEntry(node, pair.first, pair.second);
    }
    Value value;
    value.node = std::make_shared<Value::Node>(std::move(node));
    return value;
  }

 private:
  void AddEntry(Value::Node& map, const YAML::Node& yamlKey, const YAML::Node& yaml) const {
    const Value key = Convert(yamlKey, map.line);
    const auto same = [&](const Entry& entry) { return entry.Name() == key.AsText(); };
    // `<<` may be repeated, any other key may not. A key that is empty, a list or a map already
    // fails in `AsText`.
    if (key.AsText() != "<<" && std::ranges::any_of(map.entries, same)) {
      key.Fail(fmt::format("'{}' is given twice; for several, give it a list", key.AsText()));
    }
    map.entries.push_back({key, Convert(yaml, key.node->line)});
  }

  std::shared_ptr<const std::string> file;
};

Value Value::ReadFile(const std::string& file) {
  try {
    return YamlReader(file).Convert(YAML::Load(Replaced(ReadBytes(file), kQuestionMark, kStandIn)),
                                    1);
  } catch (const YAML::Exception& error) {
    // An error without a position has line -1, which becomes 0 and is raised to 1.
    throw SourceError(file, std::max(error.mark.line + 1, 1), "this is not YAML: " + error.msg);
  }
}

Value Value::Place(const std::string& file, int line) {
  Value value;
  value.node =
      std::make_shared<Node>(Node{.file = std::make_shared<std::string>(file), .line = line});
  return value;
}

Value Value::Make(Node made) const {
  // A value without a node has no place to give; the new one is then reported as `content:1`.
  if (node) made.file = node->file, made.line = node->line;
  Value value;
  value.node = std::make_shared<Node>(std::move(made));
  // The parts of a list or a map that is put together bring their own variables.
  if (!value.IsList() && !value.IsMap()) value.scope = scope;
  return value;
}

Value Value::Text(std::string text) const {
  return Make({.kind = Kind::Text, .text = std::move(text)});
}

// Nine digits hide rounding errors: 0.1 + 0.2 becomes "0.3" and so equals 0.3 when read back.
// Adding 0.0 turns a negative zero into "0" instead of "-0".
Value Value::Number(double number) const { return Text(fmt::format("{:.9g}", number + 0.0)); }

Value Value::Switch(bool on) const { return Text(on ? "true" : "false"); }

Value Value::List(std::vector<Value> items) const {
  return Make({.kind = Kind::List, .items = std::move(items)});
}

Value Value::Map(std::vector<Entry> entries) const {
  return Make({.kind = Kind::Map, .entries = std::move(entries)});
}

// Keeps the order of the fields and does not check for repeated names.
Value Value::Record(const std::vector<std::pair<std::string, Value>>& fields) const {
  std::vector<Entry> entries;
  for (const auto& [name, value] : fields) entries.push_back({Text(name), value});
  return Map(std::move(entries));
}

Value Value::Nothing() const { return Make({}); }

Value::Kind Value::GetKind() const { return node ? node->kind : Kind::Nothing; }

bool Value::HasVariables() const { return node && node->hasVariables; }

// The reference points into the shared node and stays valid as long as some copy of the value
// exists.
const std::string& Value::AsText() const {
  if (IsNothing()) Fail("a value is missing here");
  if (!IsText()) Fail(fmt::format("expected a single value, not a {}", IsList() ? "list" : "map"));
  return node->text;
}

std::optional<double> Value::TryNumber() const {
  if (!IsText()) return {};
  const char* const end = node->text.data() + node->text.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(node->text.data(), end, number);
  // The whole text must be the number, so "12px", " 12" and "+5" are none. `from_chars` also
  // accepts "inf" and "nan", hence the last test.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return {};
  return number;
}

double Value::AsNumber() const {
  if (const auto number = TryNumber()) return *number;
  // For a list, a map or nothing, `AsText` fails first, with a message about the shape.
  Fail(fmt::format("expected a number, not '{}'", AsText()));
}

bool Value::AsSwitch() const {
  if (AsText() != "true" && AsText() != "false") {
    Fail(fmt::format("expected true or false, not '{}'", AsText()));
  }
  return AsText() == "true";
}

// A part with a scope of its own keeps it, so a value put into a list elsewhere still sees the
// variables of its origin.
Value Value::Inherit(const Value& part) const { return part.scope ? part : part.Seeing(scope); }

std::vector<Entry> Value::Entries() const {
  if (IsNothing()) return {};
  if (IsList()) Fail("expected keys with values, not a list");
  if (IsText()) Fail(fmt::format("expected keys with values, not '{}'", node->text));
  std::vector<Entry> entries;
  entries.reserve(node->entries.size());
  for (const Entry& entry : node->entries) {
    entries.push_back({Inherit(entry.key), Inherit(entry.value)});
  }
  return entries;
}

std::vector<Value> Value::Items() const {
  if (IsNothing()) return {};
  if (!IsList()) return {*this};
  std::vector<Value> items;
  items.reserve(node->items.size());
  for (const Value& item : node->items) items.push_back(Inherit(item));
  return items;
}

// Looks at the entries as written; what a `<<` would bring in is not found without
// `Evaluator::Entries`.
bool Value::Has(std::string_view key) const {
  return node && std::ranges::find(node->entries, key, &Entry::Name) != node->entries.end();
}

Value Value::operator[](std::string_view key) const {
  if (!node) return {};
  const auto found = std::ranges::find(node->entries, key, &Entry::Name);
  // A missing key gives a nothing with the place of this map, so a later complaint about it points
  // at the map's line.
  return found == node->entries.end() ? Nothing() : Inherit(found->value);
}

// Changes only the copy; the node stays shared, whatever its size.
Value Value::Seeing(Scope variables) const {
  Value value = *this;
  value.scope = std::move(variables);
  return value;
}

std::string Value::Where() const {
  return node && node->file ? fmt::format("{}:{}", *node->file, node->line) : "content:1";
}

std::string Value::Trail() const {
  const Variable* variable = scope.get();
  while (variable && variable->outer) variable = variable->outer.get();
  return variable ? variable->trail : "";
}

SourceError Value::Error(const std::string& message) const {
  const std::string trail = Trail();
  const std::string text = trail.empty() ? message : fmt::format("{} ({})", message, trail);
  return node && node->file ? SourceError(*node->file, node->line, text)
                            : SourceError("content", 1, text);
}

void Value::AllowKeys(const std::vector<std::string>& known, std::string_view what) const {
  // Nothing passes, while a list or a text fails in `Entries`. A `<<` that was not merged
  // beforehand counts as a key like any other.
  for (const Entry& entry : Entries()) {
    if (std::ranges::find(known, entry.Name()) != known.end()) continue;
    entry.key.Fail(
        fmt::format("{} has no '{}'{}", what, entry.Name(), DidYouMean(entry.Name(), known)));
  }
}

// Puts the variable in front of `outer` without changing it, so other values that share `outer` do
// not see the new name.
Scope Bind(Scope outer, std::string name, Value value) {
  return std::make_shared<Variable>(Variable{std::move(name), std::move(value), std::move(outer)});
}

bool Matches(const std::string& pattern, const std::string& name) {
  if (pattern.find('*') == std::string::npos) return pattern == name;
  return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

}  // namespace pack
