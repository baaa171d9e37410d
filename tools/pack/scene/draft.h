#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pack/project/catalog.h"

namespace pack {

struct ComponentDraft {
  std::string className;
  Value origin;
  Definitions fields;
};

/// An object while its scene is being put together: what the prefabs and the author have said about
/// it so far. The scene itself is the draft without a parent.
struct Draft {
  std::string name;
  Value origin;
  Draft* parent = nullptr;
  std::vector<std::unique_ptr<Draft>> children;
  std::map<std::string, Value> properties;
  std::vector<ComponentDraft> components;
  const NamedSheet* ownSheet = nullptr;
  /// The element whose place it takes; known once the whole scene is expanded.
  Artwork artwork;

  const NamedSheet* NearestSheet() const;
  Value Property(const std::string& property) const;
  bool IsOn(const std::string& property) const;
  std::string Path() const;

  Draft* FindChild(const std::string& child) const;
  Draft& AddChild(const Value& childName);
  Draft& Adopt(std::unique_ptr<Draft> child);
  std::unique_ptr<Draft> Detach();
  /// This object and everything below it, parents first.
  std::vector<Draft*> Subtree();

  /// The first component of that class, added if there is none.
  ComponentDraft& ComponentOf(const std::string& className, const Value& where);

  enum class Precedence { Own, Other };
  /// Takes over all that was said about another draft of the same object.
  void Absorb(Draft& other, Precedence precedence);
};

}  // namespace pack
