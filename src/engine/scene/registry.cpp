/*
 * Keeps the component classes by type and by name, and the operations by name alone. A scene's
 * text leads through Find to a class, or through FindOperation to a call whose argument
 * ParseArgument reads. Class lookups go by a component's exact type, while operations also reach
 * derived classes.
 */
#include "engine/scene/registry.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <charconv>
#include <cstdlib>

#include "engine/base/fault.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // "engine::Door" has its last colon at 7, which leaves "Door". Without a colon, npos + 1 wraps
  // to 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

template <class T>
T ParseArgument(const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (text == "true" || text == "false") return text == "true";
    throw Fault(fmt::format("\"{}\" is neither true nor false", text));
  } else {
    T number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Both tests are needed: "12px" parses as 12 without an error but stops short of the end.
    if (result.ec == std::errc() && result.ptr == end) return number;
    throw Fault(fmt::format("\"{}\" is not a number", text));
  }
}

// The template's body is visible only here, so these four are the argument types that other files
// can link against.
template std::string ParseArgument(const std::string&);
template bool ParseArgument(const std::string&);
template int ParseArgument(const std::string&);
template float ParseArgument(const std::string&);

std::shared_ptr<Component> Registry::Share(std::unique_ptr<Component> component) {
  return component;
}

Registry& Registry::AddClass(std::type_index type, ClassInfo info) {
  // A known type stops the test before the name is entered. The name is copied here, ahead of the
  // move below.
  if (classes.contains(type) || !typesByName.emplace(info.name, type).second) {
    throw std::logic_error(fmt::format("the class {} is registered twice", info.name));
  }
  classes.emplace(type, std::move(info));
  return *this;
}

const ClassInfo* Registry::Find(std::string_view name) const {
  const auto found = typesByName.find(name);
  return found == typesByName.end() ? nullptr : Find(found->second);
}

const ClassInfo* Registry::Find(std::type_index type) const {
  const auto found = classes.find(type);
  return found == classes.end() ? nullptr : &found->second;
}

const ClassInfo& Registry::Of(const Component& component) const {
  // A class derived from a registered one still faults unless it was added itself.
  if (const ClassInfo* info = Find(typeid(component))) return *info;
  throw Fault(fmt::format("the class {} is not registered", TypeName(typeid(component))));
}

const Operation* Registry::FindOperation(const Component& component, std::string_view name) const {
  // Several classes may offer the same name; the first one registered that fits the component
  // wins.
  for (auto [entry, end] = operations.equal_range(name); entry != end; ++entry) {
    if (entry->second.isOfferedBy(component)) return &entry->second;
  }
  return nullptr;
}

int Registry::ScriptOrder(const Component& component) const {
  const auto place = std::find(runFirst.begin(), runFirst.end(), typeid(component));
  // With two classes in the list, the first gets -2, the second -1 and any other class 0, so
  // unlisted ones sort last.
  return static_cast<int>(place - runFirst.end());
}

std::vector<std::string> Registry::ClassNames() const {
  std::vector<std::string> names;
  for (const auto& [name, type] : typesByName) names.push_back(name);
  return names;
}

std::vector<std::string> Registry::OperationNames(const Component& component) const {
  std::vector<std::string> names;
  for (const auto& [name, operation] : operations) {
    // A name offered by both a class and its base appears twice.
    if (operation.isOfferedBy(component)) names.push_back(name);
  }
  return names;
}

}  // namespace engine
