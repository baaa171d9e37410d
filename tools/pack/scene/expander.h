#pragma once

#include <set>
#include <string>
#include <vector>

#include "pack/problems.h"
#include "pack/scene/draft.h"

namespace pack {

/// Turns descriptions into drafts: applies prefabs, repeats, chooses and merges.
class Expander {
 public:
  Expander(const Catalog& catalog, const Globals& globals, const std::set<std::string>& classes,
           Problems& problems)
      : catalog(catalog), globals(globals), classes(classes), problems(problems) {}

  /// Adds what a description says to an object.
  void Apply(Draft& object, const Value& description);
  /// Places the children that were named from the top of the scene, now that it stands.
  void PlaceFarChildren(Draft& scene);

 private:
  Evaluator EvaluatorFor(const Draft& object) const { return {globals, object.NearestSheet()}; }

  void ApplyEntries(Draft& object, const Value& description);
  void ApplyEntry(Draft& object, const Value& key, const Value& value);
  void AddChildren(Draft& object, const Value& children);
  void AddChild(Draft& parent, const Value& path, const Value& description);
  void Use(Draft& object, const Value& name, const Value& uses);
  void AddComponent(Draft& object, ComponentDraft& component, const Value& fields);
  void ApplyPrefab(Draft& object, const Value& use, const Entry& prefab, const Value& arguments);
  Scope BindArguments(const Draft& object, const Value& use, const Entry& prefab,
                      const Value& arguments) const;
  std::string ClassNamed(const std::string& name) const;

  const Catalog& catalog;
  const Globals& globals;
  const std::set<std::string>& classes;
  Problems& problems;
  std::vector<Entry> farChildren;
  int depth = 0;
};

}  // namespace pack
