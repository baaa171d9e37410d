/*
 * Walks a description and writes what it says into a tree of drafts. Apply flattens lists and runs
 * passes, then each entry goes by its key: a capitalised one to a prefab or component, children to
 * child drafts, the rest to properties. Prefabs and nested descriptions come back through Apply,
 * so later values overwrite earlier ones. Children named from the top of the scene wait in
 * farChildren until PlaceFarChildren, which has to run once the objects on their paths exist.
 */
#include "pack/scene/expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace pack {
namespace {

constexpr int kDeepestPrefab = 40;

const std::vector<std::string> kProperties = {
    "shown", "tag",  "position", "offset", "size",  "scale", "rotation", "pivot",    "anchor",
    "sheet", "draw", "art",      "place",  "front", "debug", "unique",   "children", "also"};

bool IsWord(const Value& value, std::string_view word) {
  return value.IsText() && value.AsText() == word;
}

/// A key that is written with no value still counts; one given an empty parameter does not.
bool IsWithheld(const Value& written, const Value& settled) {
  return settled.IsNothing() && !written.IsNothing();
}

}  // namespace

void Expander::Apply(Draft& object, const Value& description) {
  problems.Try([&] {
    const Evaluator evaluator = EvaluatorFor(object);
    for (const Value& piece : evaluator.Flatten(description)) {
      for (const Pass& pass : evaluator.Passes(piece)) ApplyEntries(object, pass.Of(piece));
    }
  });
}

void Expander::ApplyEntries(Draft& object, const Value& description) {
  std::vector<Entry> entries = EvaluatorFor(object).Entries(description);
  // The other keys may ask about the sheet.
  std::ranges::stable_partition(entries, [](const Entry& entry) {
    return entry.Name() == "sheet" || entry.Name() == "draw";
  });
  for (const Entry& entry : entries) {
    // The params key only declares what BindArguments reads, and steering keys belong to the
    // passes, so neither is treated as a property.
    if (Evaluator::SteersPasses(entry.Name()) || entry.Name() == "params") continue;
    // The evaluator is made anew for each entry, because it takes the nearest sheet when built and
    // an earlier entry may have set ownSheet.
    problems.Try([&] { ApplyEntry(object, EvaluatorFor(object).Settle(entry.key), entry.value); });
  }
}

void Expander::ApplyEntry(Draft& object, const Value& key, const Value& value) {
  const std::string& name = key.AsText();
  // An upper case first letter is what tells a class or prefab from a property. The cast is needed
  // because isupper is undefined for negative char values.
  if (std::isupper(static_cast<unsigned char>(name[0]))) return Use(object, key, value);
  if (name == "children") return AddChildren(object, value);
  if (name == "also") return Apply(object, value);
  if (std::ranges::find(kProperties, name) == kProperties.end()) {
    key.Fail(fmt::format("an object has no property '{}'{}", name, DidYouMean(name, kProperties)));
  }

  const Value settled = EvaluatorFor(object).Settle(value);
  // An empty value leaves what an earlier description or prefab has set, rather than clearing it.
  if (settled.IsNothing()) return;
  if (name == "sheet" || name == "draw") object.ownSheet = &catalog.GetSheet(settled);
  // AsSwitch is called only for its check; the settled value itself is what gets stored.
  if (name == "front" || name == "debug" || name == "unique") settled.AsSwitch();
  object.properties[name] = settled;
}

void Expander::AddChildren(Draft& object, const Value& children) {
  const Evaluator evaluator = EvaluatorFor(object);
  for (const Value& group : evaluator.Flatten(children)) {
    for (const Entry& child : evaluator.Entries(group)) {
      problems.Try([&] {
        const Value description = evaluator.Settle(child.value);
        // A child whose description is an empty parameter is left out, while a key written with no
        // value still makes a bare child.
        if (IsWithheld(child.value, description)) return;
        for (const Pass& pass : evaluator.Passes(description)) {
          // The key is settled within the pass, so each repeat can produce a child name of its
          // own.
          AddChild(object, evaluator.Settle(pass.Of(child.key)), pass.Of(description));
        }
      });
    }
  }
}

// Follows one step of the path and recurses for the rest. Only the last name may be new: for
// "a/b", a must exist, and b is added or, if already there, extended. The step "." stays in place
// and ".." goes up, which fails at the scene because it has no parent.
void Expander::AddChild(Draft& parent, const Value& path, const Value& description) {
  const std::string& text = path.AsText();
  if (text.starts_with('/')) return farChildren.push_back({path.Text(text.substr(1)), description});

  const size_t slash = text.find('/');
  const std::string name = text.substr(0, slash);
  Draft* child = name == "." ? &parent : name == ".." ? parent.parent : parent.FindChild(name);
  if (!child && (slash != std::string::npos || name == "..")) {
    std::vector<std::string> known;
    for (const auto& other : parent.children) known.push_back(other->name);
    path.Fail(
        fmt::format("'{}' has no child '{}'{}", parent.Path(), name, DidYouMean(name, known)));
  }
  if (slash != std::string::npos) {
    return AddChild(*child, path.Text(text.substr(slash + 1)), description);
  }
  Draft& object = child ? *child : parent.AddChild(path);
  // A map arrives here after its passes have been run, so sending it through Apply would run them
  // a second time. A list still has to be flattened.
  description.IsList() ? Apply(object, description) : ApplyEntries(object, description);
}

void Expander::PlaceFarChildren(Draft& scene) {
  while (!farChildren.empty()) {
    // The queue is emptied before the walk because AddChild may append to it meanwhile; the outer
    // loop then takes up whatever was added.
    for (const Entry& child : std::exchange(farChildren, {})) {
      problems.Try([&] { AddChild(scene, child.key, child.value); });
    }
  }
}

std::string Expander::ClassNamed(const std::string& name) const {
  // The name prefixed with the catalog's is tried first, so it wins over a plain class of the same
  // name.
  for (const std::string& candidate : {catalog.name + "." + name, name}) {
    if (classes.contains(candidate)) return candidate;
  }
  return "";
}

void Expander::Use(Draft& object, const Value& name, const Value& uses) {
  const Entry* prefab = catalog.FindPrefab(name.AsText());
  // A prefab hides a class of the same name, as classes are looked up only when no prefab is
  // found.
  const std::string className = prefab ? "" : ClassNamed(name.AsText());
  if (!prefab && className.empty()) {
    std::vector<std::string> known = catalog.PrefabNames();
    known.insert(known.end(), classes.begin(), classes.end());
    name.Fail(
        fmt::format("no class or prefab '{}'{}", name.AsText(), DidYouMean(name.AsText(), known)));
  }

  const Evaluator evaluator = EvaluatorFor(object);
  const Value settled = evaluator.Settle(uses);
  if (IsWithheld(uses, settled)) return;
  // A list or a repeat makes a new component for each use, even beside one of the same class. A
  // single use extends the first component of that class instead.
  const bool several = settled.IsList() || settled.Has("each");
  for (const Value& use : settled.IsList() ? evaluator.Flatten(settled) : std::vector{settled}) {
    for (const Pass& pass : evaluator.Passes(use)) {
      if (prefab) {
        problems.Try(
            [&] { ApplyPrefab(object, settled.IsList() ? use : name, *prefab, pass.Of(use)); });
        continue;
      }
      if (several) object.components.push_back({className, name});
      AddComponent(object, several ? object.components.back() : object.ComponentOf(className, name),
                   pass.Of(use));
    }
  }
}

void Expander::AddComponent(Draft& object, ComponentDraft& component, const Value& fields) {
  const Evaluator evaluator = EvaluatorFor(object);
  for (const Entry& field : evaluator.Entries(fields)) {
    if (Evaluator::SteersPasses(field.Name())) continue;
    problems.Try([&] {
      const Entry settled{evaluator.Settle(field.key), evaluator.Settle(field.value)};
      // An empty value changes nothing, but its name is kept to be checked.
      if (!settled.value.IsNothing() || !component.fields.contains(settled.Name())) {
        component.fields[settled.Name()] = settled;
      }
    });
  }
}

void Expander::ApplyPrefab(Draft& object, const Value& use, const Entry& prefab,
                           const Value& arguments) {
  // The depth counts prefabs still being applied, so 40 may nest and the next one fails. Failures
  // here and in BindArguments come before the count is raised.
  if (depth >= kDeepestPrefab) use.Fail(fmt::format("{} uses itself without end", prefab.Name()));
  const Scope scope = BindArguments(object, use, prefab, arguments);
  ++depth;
  Apply(object, prefab.value.Seeing(scope));
  --depth;
}

// Given arguments are bound first and defaults afterwards in declared order, so a default can use
// any given argument and any parameter declared before it. Arguments that match no ordinary
// parameter are gathered for a "rest" parameter, or fail if none is declared.
Scope Expander::BindArguments(const Draft& object, const Value& use, const Entry& prefab,
                              const Value& arguments) const {
  const Evaluator evaluator = EvaluatorFor(object);
  const Value parameters = prefab.value["params"];
  const std::vector<Entry> declared = parameters.Entries();
  const bool takesRest = std::ranges::any_of(
      declared, [](const Entry& parameter) { return IsWord(parameter.value, "rest"); });

  const std::string trail = use.Trail().empty() ? "used at " + use.Where() : use.Trail();
  // The chain starts from a new variable that carries only the trail, not from the scope of the
  // caller.
  Scope scope = std::make_shared<Variable>(Variable{.trail = trail});
  std::set<std::string> given;
  std::vector<Entry> rest;
  for (const Entry& argument : evaluator.Entries(arguments)) {
    const std::string& name = argument.Name();
    if (Evaluator::SteersPasses(name)) continue;
    if (parameters.Has(name) && !IsWord(parameters[name], "rest")) {
      // An argument that settles to nothing counts as not given: the default then applies, or a
      // required parameter fails below.
      if (evaluator.Settle(argument.value).IsNothing()) continue;
      scope = Bind(scope, name, argument.value);
      given.insert(name);
    } else if (takesRest) {
      rest.push_back(argument);
    } else {
      std::vector<std::string> known;
      for (const Entry& parameter : declared) known.push_back(parameter.Name());
      argument.key.Fail(
          fmt::format("{} has no parameter '{}'{}", prefab.Name(), name, DidYouMean(name, known)));
    }
  }

  for (const Entry& parameter : declared) {
    if (given.contains(parameter.Name())) continue;
    if (IsWord(parameter.value, "required")) {
      use.Fail(fmt::format("{} needs '{}'", prefab.Name(), parameter.Name()));
    }
    scope = Bind(scope, parameter.Name(),
                 IsWord(parameter.value, "rest") ? use.Map(rest) : parameter.value.Seeing(scope));
  }
  return scope;
}

}  // namespace pack
