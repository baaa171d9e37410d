/*
 * Chooses the words of the hint screen and puts them on its texts in the current language.
 * Captions and headings go by the kind of tile, the hint in words by the position of the next
 * step. ChangeHintText uses what JsonReader has loaded, so it must come after that component has
 * started.
 */
#include "hints/hint_texts.h"

#include "core/record_json.h"
#include "core/save_manager.h"
#include "engine/ui/text.h"

namespace game {

bool ShowOn(const SceneObject& target, const Translations& words, const LanguageFonts& fonts) {
  const auto label = target.Get<Text>();
  if (label) ShowIn(CurrentLanguage(), *label, words, fonts);
  return static_cast<bool>(label);
}

void JsonReader::WhenStarted() {
  const auto json = TheWorld().TextResource("hint");
  if (!json) throw Fault("the stage has no resource \"hint\"");
  // Read into a copy and moved back when complete, so jsonData would keep its contents if the
  // reading threw.
  JsonData read = jsonData;
  ReadJson(*json, FieldsOf(read));
  jsonData = std::move(read);
}

void HintDialog::Describe(Fields& fields) { fields("hintText", hintText); }

void HintDialog::ChangeHintText() {
  const int position = SaveManager::instance->GetMinEnableFlag();
  const auto& texts = JsonReader::instance->jsonData.hintText;
  // Positions count from 1, so the second step reads texts[1].
  ShowIn(CurrentLanguage(), *hintText, position < 1 ? HintText{} : texts[position - 1]);
}

void HintButtonText::Describe(Fields& fields) {
  fields("mystery", mystery)("input", input)("answer", answer);
  fonts.Describe(fields);
}

const LocalText& HintButtonText::CaptionOf(HintType::Type kind) const {
  if (kind == HintType::Type::Answer) return answer;
  // GetItem and UseItem also end up with the mystery caption; HeadingOf is what tells them apart.
  return kind == HintType::Type::Input ? input : mystery;
}

void HintButtonText::ChangeText(const SceneObject& target, HintType::Type kind) const {
  if (ShowOn(target, CaptionOf(kind), fonts)) return;
  LogWarning("Text / RichText が {} に見つかりませんでした", target.name);
}

void HintUpText::Describe(Fields& fields) {
  fields("hintUpText", hintUpText)("mystery", mystery)("input", input)("answer", answer);
  fields("getItem", getItem)("useItem", useItem)("tapHere", tapHere);
  fonts.Describe(fields);
}

const LocalText& HintUpText::HeadingOf(const HintDetail& tile) const {
  using enum HintType::Type;
  switch (tile.hintType) {
    case Input:
      return input;
    case Answer:
      return answer;
    case GetItem:
      return getItem;
    case UseItem:
      // Without an item the heading is tapHere, but only if its English words are filled in;
      // otherwise it stays useItem.
      return tile.useItem == Item::Name::None && !tapHere.en.empty() ? tapHere : useItem;
    case Mystery:
      break;
  }
  return mystery;
}

void HintUpText::ChangeText(const HintDetail& tile) const {
  if (ShowOn(*hintUpText, HeadingOf(tile), fonts)) return;
  LogWarning("hintUpText に Text または RichText がアタッチされていません");
}

}  // namespace game
