#pragma once

#include <string>

#include "core/vocabulary.h"
#include "engine/ui/font.h"

namespace game {

struct Language {
  /// SYSTEM stands for the device's language.
  enum class Name { SYSTEM, JP, EN, KO, CN, TW };

  Name name = Name::SYSTEM;

  void Describe(Fields& fields) { fields("name", name); }
};

Choices ChoicesOf(Language::Name);

/// English for a language that the game does not speak.
Language::Name DeviceLanguage();
/// The game scene's, else the language manager's, else the device's.
Language::Name CurrentLanguage();

/// One text in all five languages.
struct Translations {
  std::string jp, en, ko, cn, tw;

  /// English unless it is one of the other four.
  const std::string& In(Language::Name language) const;

  /// As a record, its fields are named as they are here...
  void Describe(Fields& fields);
  /// ...and as a component's own, text_Jp, text_En and so on.
  void DescribeAsLabel(Fields& fields);
};

struct LanguageFonts {
  FontFace font_JpEn = FontFace::Japanese;
  FontFace font_Ko = FontFace::Korean;
  FontFace font_Chinese = FontFace::SimplifiedChinese;

  /// Traditional Chinese gets the Chinese font in its own cut.
  FontFace For(Language::Name language) const;

  void Describe(Fields& fields);
};

/// Gives the label both its text and its font.
void ShowIn(Language::Name language, Text& label, const Translations& text,
            const LanguageFonts& fonts = {});

/// Holds the language in a scene that has no GameManager.
class LanguageManager final : public Component {
 public:
  static inline Instance<LanguageManager> instance;

  Language::Name language = Language::Name::SYSTEM;

  void Describe(Fields& fields) override { fields("language", language); }

 private:
  void WhenCreated() override { instance.Claim(this); }
  void WhenStarted() override { language = DeviceLanguage(); }
};

/// Fills in the text on its object, once, at start. Only a rich text has its font changed too.
class LocalizeText final : public Component {
 public:
  Translations text;
  LanguageFonts fonts;

  void Describe(Fields& fields) override;

 private:
  void WhenStarted() override;
};

}  // namespace game
