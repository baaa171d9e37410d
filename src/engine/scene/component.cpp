/*
 * Passes a component's requests on to the World's lifecycle, routines and tweens, naming the
 * component as owner.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/registry.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace engine {

std::string Component::Path() const {
  // Works without a World and after the object is gone, so that a message can still name the
  // component; the class name is then left out if it can't be found.
  const ClassInfo* info = World::Exists() ? TheWorld().Classes().Find(typeid(*this)) : nullptr;
  const std::string where = object ? object->Path() : "(destroyed)";
  return info ? where + " (" + info->name + ")" : where;
}

const std::string& Component::ClassName() const { return TheWorld().Classes().Of(*this).name; }

void Component::SetEnabled(bool on) {
  enabled = on;
  // On an inactive object only the switch changes, with no refresh.
  if (object && object->IsActive()) TheWorld().Life().Refresh({this});
}

RoutineHandle Component::Run(Routine routine) {
  // IsDestroyed is asked first, because the object may no longer be there to ask. The caller then
  // gets an empty handle.
  if (IsDestroyed() || !object->IsActive()) return {};
  return TheWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutines() { TheWorld().Routines().StopAll(*this); }

Sequence Component::NewSequence() { return TheWorld().AllTweens().NewSequence(*this); }

Sequence Component::Animate(Tween tween) { return NewSequence().Then(std::move(tween)); }

Sequence Component::CallAfter(float realSeconds, std::function<void()> callback) {
  return NewSequence().InRealTime().Wait(realSeconds).Do(std::move(callback));
}

}  // namespace engine
