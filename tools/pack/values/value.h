#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/source_error.h"

namespace pack {

struct Entry;
struct Variable;

/// The variables that a piece of YAML can see, innermost first.
using Scope = std::shared_ptr<const Variable>;

/// A piece of YAML that remembers where it was written and which variables it can see. Values are
/// immutable and cheap to copy. Their `$` forms are worked out by an `Evaluator`, as late as
/// possible.
class Value {
 public:
  enum class Kind { Nothing, Text, List, Map };

  Value() = default;

  /// Throws `SourceError` for a file that is not YAML.
  static Value ReadFile(const std::string& file);
  /// An empty value that stands for a line of some other kind of file.
  static Value Place(const std::string& file, int line);

  /// New values that are blamed on the place of this one. Their text is final: `$` means nothing.
  Value Text(std::string text) const;
  Value Number(double number) const;
  Value Switch(bool on) const;
  Value List(std::vector<Value> items) const;
  Value Map(std::vector<Entry> entries) const;
  Value Record(const std::vector<std::pair<std::string, Value>>& fields) const;
  Value Nothing() const;

  Kind GetKind() const;
  bool IsNothing() const { return GetKind() == Kind::Nothing; }
  bool IsText() const { return GetKind() == Kind::Text; }
  bool IsList() const { return GetKind() == Kind::List; }
  bool IsMap() const { return GetKind() == Kind::Map; }
  bool HasVariables() const;

  /// Each of these fails for a value of another shape.
  const std::string& AsText() const;
  double AsNumber() const;
  bool AsSwitch() const;
  /// Nothing is an empty map.
  std::vector<Entry> Entries() const;

  std::optional<double> TryNumber() const;
  /// Nothing is an empty list, and any other single value a list of one.
  std::vector<Value> Items() const;
  bool Has(std::string_view key) const;
  /// Nothing, when this is no map or lacks the key.
  Value operator[](std::string_view key) const;

  const Scope& Variables() const { return scope; }
  Value Seeing(Scope variables) const;

  /// "file:line".
  std::string Where() const;
  /// Where the author's own files started the chain of prefabs that led here.
  std::string Trail() const;
  SourceError Error(const std::string& message) const;
  [[noreturn]] void Fail(const std::string& message) const { throw Error(message); }
  /// Fails for a key outside the list.
  void AllowKeys(const std::vector<std::string>& known, std::string_view what) const;

 private:
  struct Node;
  friend class YamlReader;

  Value Make(Node made) const;
  Value Inherit(const Value& part) const;

  std::shared_ptr<const Node> node;
  Scope scope;
};

struct Entry {
  Value key;
  Value value;

  const std::string& Name() const { return key.AsText(); }
};

struct Variable {
  std::string name;
  Value value;
  Scope outer;
  std::string trail;  ///< Set on the outermost variable of a prefab's use.
};

Scope Bind(Scope outer, std::string name, Value value);

/// Whether a name fits a pattern in which `*` stands for any run of characters.
bool Matches(const std::string& pattern, const std::string& name);

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

}  // namespace pack
