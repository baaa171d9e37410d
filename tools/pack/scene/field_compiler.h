/*
 * Declares the compiler for the components of a single object, which reads the shared scene data
 * and adds to the shared asset list; one is built per object, and Component is its only entry
 * besides the constructor.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "pack/problems.h"
#include "pack/scene/literals.h"
#include "pack/scene/references.h"
#include "pack/scene/scene_compiler.h"
#include "pack/scene/schema.h"

namespace pack {

/// Checks what is said about the components of one object against their classes, and writes it as
/// the engine reads it.
class FieldCompiler {
 public:
  struct Scene {
    const SceneContext& context;
    const References& references;
    // Place of each draft in the compiled scene; references and calls are written with these
    // numbers.
    const std::map<const Draft*, int>& positions;
    // Stays writable through a const Scene, because the constness does not reach through a
    // reference member.
    UsedAssets& assets;
  };

  FieldCompiler(const Scene& scene, const Draft& object, Problems& problems);

  nlohmann::json Component(const ComponentDraft& component);

 private:
  using Json = nlohmann::json;

  Json Record(const std::vector<Entry>& fields, const FieldType& type);
  Json Field(const Value& value, const FieldType& type);
  Json List(const Value& list, const FieldType& element);
  void AddToList(Json& list, const Value& written, const FieldType& element);
  Json Sprite(const Value& id);
  Json Clip(const Value& name);
  std::vector<Json> Targets(const Value& reference, const engine::RefType& type) const;
  Json Call(const Value& call) const;

  bool IsClass(const ComponentDraft& component, const std::string& name) const;
  const engine::Component& Specimen(const ComponentDraft& component) const;

  // Both are held by reference, so the Scene and the draft must outlive this compiler; a temporary
  // Scene would dangle.
  const Scene& scene;
  const Draft& object;
  const Literals literals;
  Problems& problems;
};

}  // namespace pack
