/*
 * Evaluates values written with substitutions, loops, conditions and merges. Settle resolves only
 * the outermost layer of a value; what lies inside keeps its variables and is settled when someone
 * asks for it. Entries and Flatten build on it to open maps and lists, and Passes and Sequence to
 * run loops, while Interpolate passes the evaluator to ReadSubstitution for each substitution in a
 * text. All of them share one depth count, which stops values that refer to themselves.
 */
#include "pack/values/evaluator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "pack/art/sheet.h"
#include "pack/values/expression.h"

namespace pack {
namespace {

// Honest nesting counts too: each Settle, Entries or Flatten still running takes one level.
constexpr int kDeepestEvaluation = 200;
// Limits only loops given as a number, not those over a list or map.
constexpr int kMostPasses = 10'000;

/// Counts how deep evaluation has gone, so that a value defined by itself is an error, not a crash.
class Descent {
 public:
  Descent(int& depth, const Value& value) : depth(depth) {
    // The check must come before the increment: when a constructor throws, its destructor does not
    // run, and the count would stay one too high.
    if (depth >= kDeepestEvaluation) value.Fail("this value is defined in terms of itself");
    ++depth;
  }
  ~Descent() { --depth; }
  Descent(const Descent&) = delete;
  Descent& operator=(const Descent&) = delete;

 private:
  int& depth;
};

}  // namespace

// Adds the variables of the pass to those the value already sees. The value is not evaluated here.
Value Pass::Of(const Value& value) const {
  Scope scope = value.Variables();
  for (const auto& [name, bound] : variables) scope = Bind(scope, name, bound);
  return value.Seeing(scope);
}

Value Evaluator::Settle(const Value& value) const {
  const Descent descent(depth, value);
  if (value.HasVariables()) return Interpolate(value);
  if (!value.IsMap()) return value;
  // A loop with a `value` becomes a list with one item per pass. The items are not settled yet,
  // but each carries the variables of its pass.
  if (value.Has("each") && value.Has("value")) {
    std::vector<Value> items;
    for (const Pass& pass : Passes(value)) items.push_back(pass.Of(value["value"]));
    return value.List(std::move(items));
  }
  if (value.Has("if") && value.Has("then")) {
    // Only the chosen branch is settled, so a mistake in the other one goes unnoticed.
    return Settle(value[Holds(value["if"]) ? "then" : "else"]);
  }
  return value;
}

Value Evaluator::Interpolate(const Value& text) const {
  const std::string& source = text.AsText();
  std::string result;
  for (size_t at = 0; at < source.size();) {
    // "$$" stands for one dollar sign: "5$$" gives "5$".
    if (source[at] != '$' || source.compare(at, 2, "$$") == 0) {
      result += source[at];
      at += source[at] == '$' ? 2 : 1;
      continue;
    }
    const size_t start = at++;
    const Value part = ReadSubstitution(*this, text, at);
    // A text that is one substitution and nothing else returns the value itself, so lists, maps
    // and empty values survive. Mixed with other text, the part has to be text.
    if (start == 0 && at == source.size()) return part;
    if (!part.IsText()) {
      text.Fail(fmt::format("'{}' is {}, so it cannot be part of a text",
                            source.substr(start, at - start),
                            part.IsNothing() ? "empty" : "a list or a map"));
    }
    result += part.AsText();
  }
  return text.Text(std::move(result));
}

// Empty text, "false", "0", an empty map and a list with nothing in it count as false. Text is
// compared by its letters, so "0.0" is true, and lists are flattened first, so [[], []] is false.
bool Evaluator::Holds(const Value& condition) const {
  const Value value = Settle(condition);
  if (value.IsText()) {
    const std::string& text = value.AsText();
    return !text.empty() && text != "false" && text != "0";
  }
  return value.IsMap() ? !value.Entries().empty() : !Flatten(value).empty();
}

std::vector<Entry> Evaluator::Entries(const Value& map) const {
  const Descent descent(depth, map);
  std::vector<Entry> entries;
  for (const Entry& entry : Settle(map).Entries()) {
    if (entry.Name() != "<<") {
      entries.push_back(entry);
      continue;
    }
    // Merged entries go in where the "<<" stands, and may contain merges themselves. A key that
    // occurs twice stays twice; nothing is overridden here.
    for (const Value& merged : Flatten(entry.value)) {
      std::ranges::copy(Entries(merged), std::back_inserter(entries));
    }
  }
  return entries;
}

// Opens lists at every depth: [1, [2, 3]] gives 1, 2, 3.
std::vector<Value> Evaluator::Flatten(const Value& list) const {
  const Descent descent(depth, list);
  const Value settled = Settle(list);
  if (!settled.IsList()) return settled.Items();
  std::vector<Value> items;
  for (const Value& item : settled.Items()) {
    std::ranges::copy(Flatten(item), std::back_inserter(items));
  }
  return items;
}

// These are the keys that Passes reads, so a key added there belongs here too.
bool Evaluator::SteersPasses(const std::string& key) {
  return key == "each" || key == "as" || key == "if";
}

std::vector<Pass> Evaluator::Passes(const Value& map) const {
  std::vector<Pass> passes;
  if (map.Has("each")) {
    const std::vector<Value> names = map["as"].Items();
    // `as` names the entry first and the index second; without it they are "it" and "i".
    const std::string entryName = names.empty() ? "it" : names[0].AsText();
    const std::string indexName = names.size() < 2 ? "i" : names[1].AsText();
    for (const Value& entry : Sequence(map["each"])) {
      // The index is given before `if` drops any passes, so when the second of three is dropped,
      // the others keep 0 and 2.
      const Value index = entry.Number(static_cast<double>(passes.size()));
      passes.push_back({{{indexName, index}, {entryName, entry}}});
    }
  } else {
    // Without `each` there is a single pass with no variables, so a lone `if` leaves one pass or
    // none.
    passes.emplace_back();
  }
  if (map.Has("if")) {
    // The condition sees the variables of the pass it decides on.
    std::erase_if(passes, [&](const Pass& pass) { return !Holds(pass.Of(map["if"])); });
  }
  return passes;
}

std::vector<Value> Evaluator::Sequence(const Value& each) const {
  const Value source = Settle(each);
  std::vector<Value> entries;
  if (source.IsMap()) {
    for (const Entry& entry : Entries(source)) {
      // A loop over a map sees each entry as a record with `key` and `value`, merged entries
      // included.
      entries.push_back(entry.key.Record({{"key", entry.key}, {"value", entry.value}}));
    }
  } else if (const auto count = source.TryNumber()) {
    // Checked before the loop, which also keeps the count within an int. The loop starts at 0, so
    // 3 gives 0, 1, 2, and zero or less gives no passes.
    if (*count > kMostPasses) source.Fail(fmt::format("{} is too many times", *count));
    for (int i = 0; i < *count; ++i) entries.push_back(source.Number(i));
  } else {
    for (const Value& item : source.Items()) {
      const Value entry = Settle(item);
      if (!entry.IsText() || entry.AsText().find('*') == std::string::npos) {
        entries.push_back(entry);
        continue;
      }
      // Text with a '*' is replaced by the ids of the matching elements, which needs a sheet.
      std::ranges::copy(ElementsLike(entry), std::back_inserter(entries));
    }
  }
  return entries;
}

Value Evaluator::Look(const std::string& name, const Value& where) const {
  // The search goes from the innermost variable outwards and then to the globals, so a parameter
  // hides a constant of the same name.
  for (const Variable* v = where.Variables().get(); v; v = v->outer.get()) {
    if (v->name == name) return Settle(v->value);
  }
  if (globals.contains(name)) return Constant(name);

  std::vector<std::string> known = KeysOf(globals);
  for (const Variable* v = where.Variables().get(); v; v = v->outer.get()) known.push_back(v->name);
  where.Fail(fmt::format("no parameter or constant '{}'{}", name, DidYouMean(name, known)));
}

// Unlike Look, an unknown name gives nothing here instead of an error.
Value Evaluator::Constant(const std::string& name) const {
  const auto found = globals.find(name);
  return found == globals.end() ? Value() : Settle(found->second);
}

Value Evaluator::Call(const std::string& function, const std::vector<Value>& arguments,
                      const Value& where) const {
  static const std::map<std::string, size_t> kArity = {
      {"count", 1}, {"list", 1}, {"contains", 2}, {"min", 2}, {"max", 2}, {"floor", 1},
      {"sin", 1},   {"cos", 1},  {"elements", 1}, {"has", 1}, {"art", 1}};
  const auto arity = kArity.find(function);
  if (arity == kArity.end()) {
    where.Fail(fmt::format("no function '{}'{}", function, DidYouMean(function, KeysOf(kArity))));
  }
  // The branches below rely on this check when they read arguments[0] and arguments[1].
  if (arguments.size() != arity->second) {
    where.Fail(fmt::format("{}() takes {} argument(s)", function, arity->second));
  }

  const Value& x = arguments[0];
  if (function == "count") {
    // Text is counted in bytes and a map with its merges. A list is not flattened, so [1, [2, 3]]
    // counts 2.
    const size_t count = x.IsText()  ? x.AsText().size()
                         : x.IsMap() ? Entries(x).size()
                                     : x.Items().size();
    return where.Number(static_cast<double>(count));
  }
  if (function == "list") return where.List(x.Items());
  if (function == "contains") {
    if (x.IsMap()) return where.Switch(x.Has(arguments[1].AsText()));
    return where.Switch(std::ranges::count(Flatten(x), arguments[1].AsText(), &Value::AsText) > 0);
  }
  if (function == "elements") return where.List(ElementsLike(x));
  // Without a sheet the answer is false, where `elements` would fail.
  if (function == "has") return where.Switch(sheet && x.IsText() && !ElementsLike(x).empty());
  if (function == "art") return DescribeElement(x);
  if (function == "min") return where.Number(std::min(x.AsNumber(), arguments[1].AsNumber()));
  if (function == "max") return where.Number(std::max(x.AsNumber(), arguments[1].AsNumber()));
  if (function == "floor") return where.Number(std::floor(x.AsNumber()));
  // Angles are in degrees. Whatever reaches this point is taken for sin or cos, so a function
  // added to kArity without a branch above would return a cosine.
  const double angle = x.AsNumber() * std::numbers::pi / 180;
  return where.Number(function == "sin" ? std::sin(angle) : std::cos(angle));
}

const Sheet& Evaluator::SheetFor(const Value& where) const {
  if (!sheet) where.Fail("no object above this one names a sheet");
  return *sheet;
}

// Ids come pattern by pattern, in the sheet's order within each. An element that fits two patterns
// appears twice.
std::vector<Value> Evaluator::ElementsLike(const Value& patterns) const {
  std::vector<Value> ids;
  for (const Value& pattern : Flatten(patterns)) {
    for (const SheetElement& element : SheetFor(pattern).elements) {
      if (Matches(pattern.AsText(), element.id)) ids.push_back(pattern.Text(element.id));
    }
  }
  return ids;
}

Value Evaluator::DescribeElement(const Value& id) const {
  std::vector<std::string> known;
  for (const SheetElement& element : SheetFor(id).elements) {
    // Gathered only for the suggestion in the error at the end.
    known.push_back(element.id);
    if (element.id != id.AsText()) continue;
    std::vector<std::pair<std::string, Value>> facts = {
        {"x", id.Number(element.box.Centre().x)},
        {"y", id.Number(element.box.Centre().y)},
        {"width", id.Number(element.box.Size().x)},
        {"height", id.Number(element.box.Size().y)},
        {"region", id.Switch(element.kind != SheetElement::Kind::Sprite)}};
    // The element's own data follows the measurements taken from its box.
    for (const auto& [name, text] : element.data) facts.emplace_back(name, id.Text(text));
    return id.Record(facts);
  }
  id.Fail(fmt::format("the sheet has no '{}'{}", id.AsText(), DidYouMean(id.AsText(), known)));
}

}  // namespace pack
