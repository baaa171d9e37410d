/*
 * Holds a scene as a tree of drafts while descriptions are still being merged into it. Parents own
 * their children and children point back at them, so drafts change place through Adopt and Detach,
 * with Adopt setting the back pointer. Sheet and path lookups climb those pointers, while Absorb
 * folds a second draft of the same object into the first and strips that second one.
 */
#include "pack/scene/draft.h"

#include <algorithm>

namespace pack {
namespace {

bool IsEmpty(const Value& property) { return property.IsNothing(); }
bool IsEmpty(const Entry& field) { return field.value.IsNothing(); }

template <class Map>
void MergeInto(Map& own, Map& other, Draft::Precedence precedence) {
  // After the swap the other side's values are kept and the former own values only fill gaps: own
  // size 2 and other size 3 end as 3 with Other, as 2 with Own.
  if (precedence == Draft::Precedence::Other) own.swap(other);
  for (const auto& [name, value] : other) {
    if (IsEmpty(own[name])) own[name] = value;
  }
}

void Collect(Draft& draft, std::vector<Draft*>& all) {
  all.push_back(&draft);
  for (const auto& child : draft.children) Collect(*child, all);
}

}  // namespace

const NamedSheet* Draft::NearestSheet() const {
  return ownSheet || !parent ? ownSheet : parent->NearestSheet();
}

Value Draft::Property(const std::string& property) const {
  const auto found = properties.find(property);
  return found == properties.end() ? Value() : found->second;
}

bool Draft::IsOn(const std::string& property) const {
  const Value value = Property(property);
  return value.IsText() && value.AsText() == "true";
}

std::string Draft::Path() const {
  // The scene's name is left out: b within a within the scene gives "a/b", while the scene itself
  // gives its own name.
  return parent && parent->parent ? parent->Path() + "/" + name : name;
}

Draft* Draft::FindChild(const std::string& child) const {
  const auto found = std::ranges::find(children, child, &Draft::name);
  return found == children.end() ? nullptr : found->get();
}

Draft& Draft::AddChild(const Value& childName) {
  return Adopt(std::make_unique<Draft>(Draft{.name = childName.AsText(), .origin = childName}));
}

Draft& Draft::Adopt(std::unique_ptr<Draft> child) {
  child->parent = this;
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<Draft> Draft::Detach() {
  // Needs a parent, so it cannot be called on the scene itself. The detached draft keeps its old
  // parent pointer until Adopt sets a new one.
  const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Draft>::get);
  std::unique_ptr<Draft> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

std::vector<Draft*> Draft::Subtree() {
  std::vector<Draft*> all;
  Collect(*this, all);
  return all;
}

ComponentDraft& Draft::ComponentOf(const std::string& className, const Value& where) {
  const auto found = std::ranges::find(components, className, &ComponentDraft::className);
  return found != components.end() ? *found
                                   : components.emplace_back(ComponentDraft{className, where});
}

void Draft::Absorb(Draft& other, Precedence precedence) {
  MergeInto(properties, other.properties, precedence);
  // Only components present before the merge are matched, so two of a class that is new here both
  // arrive. A count is kept because push_back may invalidate iterators.
  const auto ownCount = static_cast<std::ptrdiff_t>(components.size());
  for (ComponentDraft& component : other.components) {
    const auto ownEnd = components.begin() + ownCount;
    const auto same = std::ranges::find(components.begin(), ownEnd, component.className,
                                        &ComponentDraft::className);
    if (same == ownEnd) {
      components.push_back(std::move(component));
    } else {
      MergeInto(same->fields, component.fields, precedence);
    }
  }
  for (std::unique_ptr<Draft>& child : other.children) Adopt(std::move(child));
  other.children.clear();
}

}  // namespace pack
