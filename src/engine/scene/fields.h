#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/assets/clip.h"
#include "engine/assets/sprite.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace engine {

/// The names of an enumeration's values 0, 1, 2 and so on. An enumeration can be a field once
/// `Choices ChoicesOf(TheEnum)` is declared beside it.
using Choices = std::span<const std::string_view>;

/// What a reference field may point at.
struct RefType {
  const std::type_info& type;
  bool (*accepts)(const Entity&);
};

/// A class lists what a scene may set, once:
///
///     void Door::Describe(Fields& fields) { fields("open", open)("doorImage", doorImage); }
///
/// The packer checks scenes against that list, the loader fills it in and a copy takes it over.
/// A field is a bool, int, float, string, Vec2, Color, SpriteRef, ClipRef, Ref, Event, enumeration,
/// record (a struct with a Describe of its own), or a List of those. The list must not depend on
/// the values in it.
class Fields {
 public:
  virtual ~Fields() = default;

  template <class T>
  Fields& operator()(std::string_view name, T& field) {
    if (EnterField(name)) {
      Dispatch(field);
      LeaveField();
    }
    return *this;
  }

 protected:
  /// False leaves the field as it is.
  virtual bool EnterField(std::string_view /*name*/) { return true; }
  virtual void LeaveField() {}

  virtual void Visit(bool&) = 0;
  virtual void Visit(int&) = 0;
  virtual void Visit(float&) = 0;
  virtual void Visit(std::string&) = 0;
  virtual void Visit(Vec2&) = 0;
  virtual void Visit(Color&) = 0;
  virtual void Visit(SpriteRef&) = 0;
  virtual void Visit(ClipRef&) = 0;
  virtual void Visit(Call&) = 0;
  virtual void VisitChoice(int& value, Choices names) = 0;
  /// Whoever sets `ref` must first ask `type` whether it accepts the target.
  virtual void VisitReference(AnyRef& ref, const RefType& type) = 0;

  /// Given the list's length, returns the length it is to have.
  virtual std::size_t EnterList(std::size_t size) = 0;
  virtual void EnterElement(std::size_t /*index*/) {}
  virtual void LeaveElement() {}
  virtual void LeaveList() {}

  virtual void EnterRecord() {}
  virtual void LeaveRecord() {}

 private:
  void Dispatch(Event& event) { Dispatch(event.calls); }

  template <class T>
  void Dispatch(Ref<T>& ref) {
    VisitReference(ref, {typeid(T), [](const Entity& target) {
                           return dynamic_cast<const T*>(&target) != nullptr;
                         }});
  }

  template <class T>
  void Dispatch(List<T>& list) {
    list.resize(EnterList(list.size()));
    for (std::size_t index = 0; index < list.size(); ++index) {
      EnterElement(index);
      Dispatch(list[index]);
      LeaveElement();
    }
    LeaveList();
  }

  template <class T>
  void Dispatch(T& field) {
    if constexpr (std::is_enum_v<T>) {
      int value = static_cast<int>(field);
      VisitChoice(value, ChoicesOf(field));
      field = static_cast<T>(value);
    } else if constexpr (requires { field.Describe(*this); }) {
      EnterRecord();
      field.Describe(*this);
      LeaveRecord();
    } else {
      Visit(field);
    }
  }
};

}  // namespace engine
