/*
 * Provides a component that records its life cycle and a fixture that registers it, so tests can
 * compare the order of steps across objects. The probes share one static diary, which TakeDiary
 * empties as it reads.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/instance.h"
#include "support/world_test.h"

namespace engine {

/// Writes each of its steps into a shared diary, as "<object> <step>".
class Probe : public Component {
 public:
  static inline Static<std::vector<std::string>> diary;
  static inline Instance<Probe> instance;

  void Describe(Fields& fields) override {
    fields("saved", saved)("objects", objects)("partner", partner)("event", event);
  }
  void Note(const std::string& what) { diary->push_back(Object().name + " " + what); }
  void Ping() { Note("ping"); }
  void Count(int number) { saved = number; }

  int saved = 0;
  // Not named in Describe, unlike `saved`, so tests can tell the two apart.
  int unsaved = 0;
  List<Ref<SceneObject>> objects;
  Ref<Probe> partner;
  Event event;
  std::string parentAtCreation;

 private:
  void WhenCreated() override {
    instance.Claim(this);
    // Kept from this moment, as the parent may change later. It stays empty for a root.
    if (Object().Parent()) parentAtCreation = Object().Parent()->name;
    Note("created");
  }
  void WhenEnabled() override { Note("enabled"); }
  void WhenStarted() override { Note("started"); }
  void WhenDisabled() override { Note("disabled"); }
  void WhenDestroyed() override { Note("destroyed"); }
  void WhenSceneLoaded(const std::string& name) override { Note("saw " + name); }
};

// Behaves as a Probe, but is registered to run first, so its place in the diary shows the order.
class EarlyProbe : public Probe {};

class ProbeTest : public support::WorldTest {
 protected:
  ProbeTest() {
    classes.Add<Probe>("Probe").Offers("Ping", &Probe::Ping).Offers("Count", &Probe::Count);
    classes.Add<EarlyProbe>("EarlyProbe");
    classes.RunFirst<EarlyProbe>();
  }

  // Leaves an empty diary, so the next call returns only what came after this one.
  static std::vector<std::string> TakeDiary() { return std::exchange(*Probe::diary, {}); }
};

}  // namespace engine
