/*
 * Resolves the paths by which objects refer to each other. Search picks the starting point from
 * the way a path begins, and Follow walks the steps from there, collecting objects that fit. Find,
 * FindOne and FindNearest turn the result into objects or into an error at the place of the
 * reference. The index and the results point into the draft tree, so it must keep its shape while
 * they are in use.
 */
#include "pack/scene/references.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <span>

namespace pack {
namespace {

using Found = std::vector<const Draft*>;
using Steps = std::span<const std::string>;

bool IsPattern(const std::string& text) { return text.find('*') != std::string::npos; }

// Empty steps vanish, so "/a//b/" gives "a" and "b", and "/" gives no steps at all.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> steps;
  for (const auto step : std::views::split(path, '/')) {
    if (!step.empty()) steps.emplace_back(step.begin(), step.end());
  }
  return steps;
}

void Follow(const Draft& from, Steps steps, const Wanted& wanted, Found& found);

// Tries the first step at every depth below `from`. It also looks inside a child that matched,
// since a deeper one may match as well.
void FollowDescendants(const Draft& from, Steps steps, const Wanted& wanted, Found& found) {
  for (const auto& child : from.children) {
    if (Matches(steps[0], child->name)) Follow(*child, steps.subspan(1), wanted, found);
    FollowDescendants(*child, steps, wanted, found);
  }
}

void Follow(const Draft& from, Steps steps, const Wanted& wanted, Found& found) {
  if (steps.empty()) {
    // The scene itself has no parent and is never a result. The count keeps out an object that
    // several routes reach.
    if (from.parent && wanted.fits(from) && std::ranges::count(found, &from) == 0)
      found.push_back(&from);
  } else if (steps[0] == ".") {
    Follow(from, steps.subspan(1), wanted, found);
  } else if (steps[0] == "..") {
    if (from.parent) Follow(*from.parent, steps.subspan(1), wanted, found);
  } else {
    // `found` may already hold results of other branches, so only growth shows that a direct child
    // led somewhere. Deeper objects are tried only when none did: for "a/b", a `b` right under `a`
    // hides one further down.
    const size_t before = found.size();
    for (const auto& child : from.children) {
      if (Matches(steps[0], child->name)) Follow(*child, steps.subspan(1), wanted, found);
    }
    if (found.size() == before) FollowDescendants(from, steps, wanted, found);
  }
}

// `found` must not be empty: with any count but one, the message reads the first two entries.
const Draft& OnlyOne(const Found& found, const Value& where, std::string_view subject) {
  if (found.size() == 1) return *found[0];
  where.Fail(fmt::format("{} could be '{}' or '{}'", subject, found[0]->Path(), found[1]->Path()));
}

}  // namespace

References::References(Draft& scene) : scene(scene) {
  for (const Draft* object : scene.Subtree()) {
    names.push_back(object->name);
    if (object->IsOn("unique")) landmarks[object->name] = object;
  }
  // Find looks names up by binary search, which needs them sorted.
  std::ranges::sort(names);
  names.erase(std::ranges::unique(names).begin(), names.end());
}

Found References::Search(const std::string& path, const Draft& from, const Wanted& wanted) const {
  const std::vector<std::string> steps = Split(path);
  Found found;
  if (steps.empty()) return found;
  if (path.starts_with('/')) {
    Follow(scene, steps, wanted, found);
  } else if (path.starts_with('.')) {
    Follow(from, steps, wanted, found);
  } else if (const auto landmark = landmarks.find(steps[0]); landmark != landmarks.end()) {
    // A landmark is reachable from anywhere by its name. Once the first step names one, the scopes
    // around `from` are not tried, even if the remaining steps lead nowhere.
    Follow(*landmark->second, Steps(steps).subspan(1), wanted, found);
  } else {
    // Widens the search from `from` to the whole scene and stops at the first scope with a result.
    // Objects that don't fit are not results, so they don't end the search.
    for (const Draft* scope = &from; scope && found.empty(); scope = scope->parent) {
      Follow(*scope, steps, wanted, found);
    }
  }
  return found;
}

Found References::Find(const Value& path, const Draft& from, const Wanted& wanted) const {
  const std::string& text = path.AsText();
  const Found found = Search(text, from, wanted);
  if (!found.empty()) {
    return IsPattern(text) ? found : Found{&OnlyOne(found, path, fmt::format("'{}'", text))};
  }

  // A second search that accepts everything tells an object of the wrong kind from a name that
  // does not exist, so that the message can say which it was.
  const Found unfit = Search(text, from, {.fits = [](const Draft&) { return true; }});
  if (!unfit.empty()) path.Fail(fmt::format("'{}' has no {}", unfit[0]->Path(), wanted.what));
  std::string advice;
  // With several unknown steps, the advice is about the last one.
  for (const std::string& step : Split(text)) {
    if (!step.starts_with('.') && !std::ranges::binary_search(names, step))
      advice = DidYouMean(step, names);
  }
  path.Fail(fmt::format("no object '{}'{}", text, advice));
}

const Draft& References::FindOne(const Value& path, const Draft& from, const Wanted& wanted) const {
  return OnlyOne(Find(path, from, wanted), path, fmt::format("'{}'", path.AsText()));
}

const Draft& References::FindNearest(const Value& where, const Draft& from,
                                     const Wanted& wanted) const {
  for (const Draft* scope = &from; scope; scope = scope->parent) {
    if (wanted.fits(*scope)) return *scope;
  }
  // Neither the object nor anything above it fits, so the pattern searches outward for any object
  // that does. Several in the same scope are an error, not a choice.
  const Found found = Search("*", from, wanted);
  if (found.empty()) where.Fail(fmt::format("no object in this scene has {}", wanted.what));
  return OnlyOne(found, where, fmt::format("the object with {}", wanted.what));
}

}  // namespace pack
