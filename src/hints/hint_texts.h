#pragma once

#include "hints/hint.h"

namespace game {

/// Puts the words on that object's text, in the game's language. False when it has no text.
bool ShowOn(const SceneObject& target, const Translations& words, const LanguageFonts& fonts);

struct JsonData {
  /// Entry k - 1 is for the flag at position k.
  List<HintText> hintText;

  void Describe(Fields& fields) { fields("hintText", hintText); }
};

/// Reads the stage's hints in words from its resource "hint".
class JsonReader final : public Component {
 public:
  static inline Instance<JsonReader> instance;

  JsonData jsonData;

 private:
  void WhenCreated() override { instance.Claim(this); }
  void WhenStarted() override;
};

/// The panel that says in words what to do next.
class HintDialog final : public Component {
 public:
  Ref<Text> hintText;

  /// Empty once every step is done.
  void ChangeHintText();

  void Describe(Fields& fields) override;
};

/// The captions of locked tiles, which do not let on that an item is involved.
class HintButtonText final : public Component {
 public:
  LocalText mystery, input, answer;
  LanguageFonts fonts;

  void ChangeText(const SceneObject& target, HintType::Type kind) const;

  void Describe(Fields& fields) override;

 private:
  const LocalText& CaptionOf(HintType::Type kind) const;
};

/// The heading of a zoomed tile: what its step asks for there.
class HintUpText final : public Component {
 public:
  Ref<SceneObject> hintUpText;
  LocalText mystery, input, answer, getItem, useItem;
  /// For a place where something is done without an item.
  LocalText tapHere;
  LanguageFonts fonts;

  void ChangeText(const HintDetail& tile) const;

  void Describe(Fields& fields) override;

 private:
  const LocalText& HeadingOf(const HintDetail& tile) const;
};

}  // namespace game
