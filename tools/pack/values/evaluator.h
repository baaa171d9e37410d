#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pack/values/value.h"

namespace pack {

struct Sheet;

/// What every piece of YAML in a scene can see: constants, `text`, `stage`.
using Globals = std::map<std::string, Value, std::less<>>;

/// One pass of an `each`, or the only pass of something that has none.
struct Pass {
  std::vector<std::pair<std::string, Value>> variables;

  Value Of(const Value& value) const;
};

/// Works out the `$` forms, choices and repetitions of values, for an object that draws on `sheet`.
class Evaluator {
 public:
  Evaluator(const Globals& globals, const Sheet* sheet) : globals(globals), sheet(sheet) {}

  /// The value's own shape. The parts of a list or a map are left for when they are needed.
  Value Settle(const Value& value) const;
  std::string Text(const Value& value) const { return Settle(value).AsText(); }
  bool Holds(const Value& condition) const;

  /// A map's entries with every `<<` merged in.
  std::vector<Entry> Entries(const Value& map) const;
  /// A list's settled items, inner lists spliced in and empty values left out.
  std::vector<Value> Flatten(const Value& list) const;
  /// The passes that the `each`, `as` and `if` of a settled map ask for.
  std::vector<Pass> Passes(const Value& map) const;
  static bool SteersPasses(const std::string& key);

  /// The value of a variable as seen from `where`.
  Value Look(const std::string& name, const Value& where) const;
  /// A constant, or else nothing.
  Value Constant(const std::string& name) const;
  Value Call(const std::string& function, const std::vector<Value>& arguments,
             const Value& where) const;

 private:
  Value Interpolate(const Value& text) const;
  std::vector<Value> Sequence(const Value& each) const;
  const Sheet& SheetFor(const Value& where) const;
  std::vector<Value> ElementsLike(const Value& pattern) const;
  Value DescribeElement(const Value& id) const;

  const Globals& globals;
  const Sheet* sheet;
  mutable int depth = 0;
};

}  // namespace pack
