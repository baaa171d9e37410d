#include "stages/Chapel/stage.h"

namespace Chapel {
namespace {

/// One of two pictures for each 0 or 1, to a note at that digit's volume. Other digits are a rest.
class TwoNotes : public ClueLoop {
 protected:
  struct Tempo {
    float hold;
    float gap;
  };

  explicit TwoNotes(Tempo tempo) : ClueLoop({.rest = 1.5f}), tempo(tempo) {}

 private:
  void ShowDigit(Sequence& story, int digit) final {
    const auto note = ses[0];

    if (digit <= 1) {
      story.Do(SetVolume(note, volumes[digit])).Play(note);
      Flash(story, images[digit], {.in = 0.5f, .hold = tempo.hold, .out = 0.5f});
    }
    story.Wait(tempo.gap);
  }

  Tempo tempo;
};

/// The bell rings the answer, soft and loud.
class Bell final : public TwoNotes {
 public:
  Bell() : TwoNotes({.hold = 0, .gap = 1}) {}
};

/// The organ plays the answer, soft and loud.
class Organ1 final : public TwoNotes {
 public:
  Organ1() : TwoNotes({.hold = 0.5f, .gap = 0.7f}) {}
};

/// The organ sounds by itself now and then.
class Organ final : public AmbientLoop {
 public:
  Organ() : AmbientLoop({.rest = 2}) {}

 private:
  void Storyboard(Sequence& story) override {
    const auto notes = images[0];

    Flash(story.Play(ses[0]), notes, {.in = 0.5f, .hold = 1, .out = 0.5f});
  }
};

/// Three baskets throw their petals in turn.
class FlowerShower final : public ClueLoop {
 public:
  FlowerShower() : ClueLoop("01022", {.rest = 1.5f}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    const auto basket = images[digit];
    const auto petals = particles[digit];

    story.Play(ses[0]).Then(FadeIn(basket, 0.5f)).Play(petals);
    story.Wait(0.5f).Then(FadeOut(basket, 0.5f)).Wait(0.7f);
  }
};

/// A weathercock that gusts of wind turn. Its poses lie one over another, so fading them in turns
/// it one way and fading them out turns it back. Where a gust leaves it, a picture beyond its
/// poses, if it has one, lights for as long as it rests there: passing through a pose and stopping
/// at it take nearly as long, and the light tells the stops apart without changing the time.
class Vane : public AmbientLoop {
 protected:
  /// The highest pose that the storyboard turns to.
  explicit Vane(int lastPose) : AmbientLoop({.rest = 1.5f}), lastPose(lastPose) {}

  void Gust(Sequence& story) const { PlayDyingAway(story, ses[0], 1); }

  /// The wind drops. At a stop the light shows while it rests; the last lull, back at its start,
  /// is none.
  void Lull(Sequence& story, bool isStop = true) const {
    story.Stop(ses[0]).Do(SetVolume(ses[0], 1));
    const bool lit = isStop && images.Count() > lastPose + 1 && images[lastPose + 1];
    if (lit) story.Then(FadeTo(images[lastPose + 1], 1, 0));
    story.Wait(0.5f);
    if (lit) story.Then(FadeTo(images[lastPose + 1], 0, 0));
  }

  void Turn(Sequence& story, const List<int>& poses, float alpha, float seconds = 0.5f) const {
    for (const int pose : poses) story.Then(FadeTo(images[pose], alpha, seconds));
  }

  /// One gust turns it through these poses.
  void Blow(Sequence& story, const List<int>& poses, float alpha, float seconds = 0.5f,
            bool isStop = true) const {
    Gust(story);
    Turn(story, poses, alpha, seconds);
    Lull(story, isStop);
  }

  static constexpr float kOn = 1, kBack = 0;

 private:
  int lastPose;
};

/// Six gusts point the weathercock six ways: five stops, and home.
class Weathercock final : public Vane {
 public:
  Weathercock() : Vane(7) {}

 private:
  void Storyboard(Sequence& story) override {
    Blow(story, {1, 2, 3}, kOn);
    Blow(story, {4, 5, 6, 7}, kOn);
    Blow(story, {7, 6}, kBack);
    Blow(story, {5, 4, 3, 2}, kBack);
    Blow(story, {2, 3}, kOn);
    Blow(story, {3, 2, 1}, kBack, 0.5f, false);
  }
};

/// Five gusts, the fourth of which turns it back past where it started: four stops, and home.
class Weathercock1 final : public Vane {
 public:
  Weathercock1() : Vane(8) {}

 private:
  void Storyboard(Sequence& story) override {
    Blow(story, {1, 2, 3}, kOn);
    Blow(story, {4, 5}, kOn);
    Blow(story, {5, 4, 3, 2}, kBack);

    Gust(story);
    Turn(story, {1}, kBack);
    Turn(story, {8}, kOn);
    Lull(story);

    Blow(story, {8}, kBack, 0.8f, false);
  }
};

}  // namespace

void AddLoops(Registry& registry) {
  registry.Add<Bell>("Chapel.Bell");
  registry.Add<Organ1>("Chapel.Organ1");
  registry.Add<Organ>("Chapel.Organ");
  registry.Add<FlowerShower>("Chapel.FlowerShower");
  registry.Add<Weathercock>("Chapel.Weathercock");
  registry.Add<Weathercock1>("Chapel.Weathercock1");
}

}  // namespace Chapel
