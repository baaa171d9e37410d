/*
 * Decides which language is in force and puts the matching text and font on a label.
 * CurrentLanguage settles the language, while Translations and LanguageFonts only look up what
 * they are asked for. LocalizeText joins the two once, when it starts, so a later change of
 * language does not reach its label.
 */
#include "core/language.h"

#include "core/game_manager.h"
#include "engine/ui/text.h"
#include "services/services.h"

namespace game {

using enum Language::Name;

Choices ChoicesOf(Language::Name) {
  // Keep these in the order of Language::Name, since a choice is handled as its number: KO is 3
  // and stands at index 3.
  static constexpr std::string_view kNames[] = {"SYSTEM", "JP", "EN", "KO", "CN", "TW"};
  return kNames;
}

Language::Name DeviceLanguage() {
  switch (services::Get().device.language) {
    case services::SystemLanguage::Japanese:
      return JP;
    case services::SystemLanguage::Korean:
      return KO;
    case services::SystemLanguage::SimplifiedChinese:
      return CN;
    case services::SystemLanguage::TraditionalChinese:
      return TW;
    default:
      return EN;
  }
}

// A manager's value is returned as it stands. If that is SYSTEM, the lookups below fall to their
// defaults, English text and font_JpEn.
Language::Name CurrentLanguage() {
  if (GameManager::instance) return GameManager::instance->language;
  if (LanguageManager::instance) return LanguageManager::instance->language;
  return DeviceLanguage();
}

const std::string& Translations::In(Language::Name language) const {
  switch (language) {
    case JP:
      return jp;
    case KO:
      return ko;
    case CN:
      return cn;
    case TW:
      return tw;
    default:
      return en;
  }
}

void Translations::Describe(Fields& fields) {
  fields("jp", jp)("en", en)("ko", ko)("cn", cn)("tw", tw);
}

void Translations::DescribeAsLabel(Fields& fields) {
  fields("text_Jp", jp)("text_En", en)("text_Ko", ko)("text_Cn", cn)("text_Tw", tw);
}

FontFace LanguageFonts::For(Language::Name language) const {
  switch (language) {
    case KO:
      return font_Ko;
    case CN:
      return font_Chinese;
    case TW:
      // Only the simplified font is exchanged for TW. Any other font_Chinese serves CN and TW
      // alike.
      return font_Chinese == FontFace::SimplifiedChinese ? FontFace::TraditionalChinese
                                                         : font_Chinese;
    default:
      return font_JpEn;
  }
}

void LanguageFonts::Describe(Fields& fields) {
  fields("font_JpEn", font_JpEn)("font_Ko", font_Ko)("font_Chinese", font_Chinese);
}

void ShowIn(Language::Name language, Text& label, const Translations& text,
            const LanguageFonts& fonts) {
  label.text = text.In(language);
  label.font = fonts.For(language);
}

void LocalizeText::Describe(Fields& fields) {
  text.DescribeAsLabel(fields);
  fonts.Describe(fields);
}

void LocalizeText::WhenStarted() {
  // A RichText also passes as a Text, as this call shows, so it is tried first to have its font
  // set.
  if (const auto rich = Object().Get<RichText>()) {
    ShowIn(CurrentLanguage(), *rich, text, fonts);
  } else if (const auto plain = Object().Get<Text>()) {
    plain->text = text.In(CurrentLanguage());
  } else {
    LogWarning("LocalizeText: {} has neither a RichText nor a Text", Object().name);
  }
}

}  // namespace game
