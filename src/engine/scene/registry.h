#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct ClassInfo {
  std::string name;
  std::shared_ptr<Component> (*make)();
};

/// A member function that scenes can bind and messages can reach.
struct Operation {
  bool takesArgument;
  bool (*isOfferedBy)(const Component&);
  /// Faults when the text is not the kind of argument it takes.
  void (*checkArgument)(const std::string&);
  std::function<void(Component&, const std::string& argument)> invoke;
};

/// A type's name as it is written in the source, without its namespace.
std::string TypeName(const std::type_info& type);

/// Reads a call's argument as a std::string, int, float or bool.
template <class T>
T ParseArgument(const std::string& text);

/// Every component class that a scene can name or a copy can hold.
///
///     registry.Add<Door>("Door").Offers("OpenClose", &Door::OpenClose);
class Registry {
 public:
  template <class T>
  Registry& Add(std::string name) {
    return AddClass(typeid(T), {std::move(name), [] {
                                  // Spares every class a control block type of its own.
                                  return Share(std::make_unique<T>());
                                }});
  }

  /// The class that declares the member offers the operation, and so does all that derives from it.
  template <class T, class... Argument>
  Registry& Offers(std::string name, void (T::*member)(Argument...)) {
    static_assert(sizeof...(Argument) <= 1, "an operation takes one argument at most");
    operations.emplace(
        std::move(name),
        Operation{sizeof...(Argument) == 1,
                  [](const Component& component) { return !!dynamic_cast<const T*>(&component); },
                  []([[maybe_unused]] const std::string& text) {
                    (ParseArgument<std::decay_t<Argument>>(text), ...);
                  },
                  [member](Component& component, [[maybe_unused]] const std::string& text) {
                    (static_cast<T&>(component).*
                     member)(ParseArgument<std::decay_t<Argument>>(text)...);
                  }});
    return *this;
  }

  /// The script order: in each step these classes go ahead of all others, in the order given.
  /// The rest follow in tree order.
  template <class... T>
  void RunFirst() {
    (runFirst.emplace_back(typeid(T)), ...);
  }

  const ClassInfo* Find(std::string_view name) const;
  const ClassInfo* Find(std::type_index type) const;
  /// Faults when the component's class was never added.
  const ClassInfo& Of(const Component& component) const;
  const Operation* FindOperation(const Component& component, std::string_view name) const;
  int ScriptOrder(const Component& component) const;

  std::vector<std::string> ClassNames() const;
  std::vector<std::string> OperationNames(const Component& component) const;

 private:
  static std::shared_ptr<Component> Share(std::unique_ptr<Component> component);
  Registry& AddClass(std::type_index type, ClassInfo info);

  std::unordered_map<std::type_index, ClassInfo> classes;
  std::map<std::string, std::type_index, std::less<>> typesByName;
  std::multimap<std::string, Operation, std::less<>> operations;
  std::vector<std::type_index> runFirst;
};

}  // namespace engine
