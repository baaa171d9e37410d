/*
 * Reads numbers, flags, choices, vectors and colours as they may be written for one object. The
 * readers settle the value first and then try names, so constants, flag names and sheet elements
 * can stand in for plain values. Whole and Flag build on Number, and Vector and Colour use it for
 * their parts, so its name lookup and limit hold there too.
 */
#include "pack/scene/literals.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

constexpr double kLargestNumber = 1e9;

bool IsHexColour(const std::string& text) {
  return text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

// Reads two digits from each offset. "#ff8000" gives 1, about 0.5 and 0, and having no digits at
// offset 7 it gets an alpha of 1.
engine::Color FromHex(const std::string& text) {
  const auto channel = [&](size_t at) {
    return at < text.size() ? static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255
                            : 1;
  };
  return {channel(1), channel(3), channel(5), channel(7)};
}

}  // namespace

Value Literals::Named(const Value& value) const {
  const Value settled = Settle(value);
  const Value constant = settled.IsText() ? Constant(settled.AsText()) : Value();
  // A constant that is a map is not put in place of its name; the text itself is returned.
  return constant.IsNothing() || constant.IsMap() ? settled : constant;
}

double Literals::Number(const Value& value) const {
  const Value written = Settle(value);
  if (const auto flag = context.words.flags.find(written.AsText());
      flag != context.words.flags.end()) {
    // Flag names come first, so one hides a constant of the same name.
    return flag->second;
  }
  if (const auto number = Named(written).TryNumber()) {
    // The bound of 1e9 keeps numbers read here within a 32-bit int, which the cast in Whole relies
    // on.
    if (std::abs(*number) > kLargestNumber) written.Fail("this number is too large");
    return *number;
  }
  std::vector<std::string> known = KeysOf(context.words.flags);
  std::ranges::copy(KeysOf(context.globals), std::back_inserter(known));
  written.Fail(fmt::format("'{}' is not a number, a step or a constant{}", written.AsText(),
                           DidYouMean(written.AsText(), known)));
}

double Literals::Flag(const Value& value) const {
  const double id = Number(value);
  const auto isIt = [&](const auto& flag) { return flag.second == id; };
  // Zero passes without a lookup, and an empty flag table turns the check off.
  if (id != 0 && !context.words.flags.empty() && std::ranges::none_of(context.words.flags, isIt)) {
    Settle(value).Fail(fmt::format("no step has the flag {}", id));
  }
  return id;
}

int Literals::Whole(const Value& value) const {
  const double number = Number(value);
  if (number != std::floor(number))
    value.Fail(fmt::format("expected a whole number, not {}", number));
  return static_cast<int>(number);
}

// Gives the position within choices, not a value. Item names whose member is among the choices are
// tried first, then the member written directly, then a constant that names a member.
int Literals::Choice(const Value& value, engine::Choices choices) const {
  const Value written = Settle(value);
  const auto position = [&](const std::string& member) {
    return static_cast<size_t>(std::ranges::find(choices, member) - choices.begin());
  };

  std::vector<std::string> known;
  for (const auto& [item, member] : context.words.items) {
    // Items that stand for a member of some other set of choices are skipped, which also keeps
    // them out of the suggestions.
    if (position(member) == choices.size()) continue;
    if (item == written.AsText()) return static_cast<int>(position(member));
    known.push_back(item);
  }
  for (const Value& candidate : {written, Named(written)}) {
    if (candidate.IsText() && position(candidate.AsText()) < choices.size()) {
      return static_cast<int>(position(candidate.AsText()));
    }
  }
  if (known.empty()) {
    written.Fail(fmt::format("'{}' is not one of {}", written.AsText(), fmt::join(choices, ", ")));
  }
  written.Fail(
      fmt::format("no item '{}'{}", written.AsText(), DidYouMean(written.AsText(), known)));
}

engine::Vec2 Literals::Vector(const Value& value) const {
  const Value written = Named(value);
  if (written.IsText() && !written.TryNumber()) {
    return context.catalog.GetElement(written, object.NearestSheet()).element->pivot;
  }
  const std::vector<Value> numbers = written.Items();
  // A single number serves both axes, because front and back are then the same item: 2 gives (2,
  // 2).
  if (numbers.size() != (written.IsList() ? 2 : 1)) written.Fail("expected [x, y]");
  return {static_cast<float>(Number(numbers.front())), static_cast<float>(Number(numbers.back()))};
}

engine::Color Literals::Colour(const Value& value) const {
  const Value written = Named(value);
  if (written.IsList()) {
    const std::vector<Value> parts = written.Items();
    const auto channel = [&](size_t i) { return static_cast<float>(Number(parts[i])); };
    // Two parts are a colour and its alpha. The first is read by this same method, so ["#ff0000",
    // 0.5] and [white, 0.5] both work.
    if (parts.size() == 2) return Colour(parts[0]).WithAlpha(channel(1));
    if (parts.size() != 3 && parts.size() != 4) written.Fail("expected [red, green, blue, alpha]");
    // Channels are taken as written, without the division by 255 that hex digits get; a missing
    // fourth means an alpha of 1.
    return {channel(0), channel(1), channel(2), parts.size() == 4 ? channel(3) : 1};
  }
  const std::string& text = written.AsText();
  if (text == "white") return engine::kWhite;
  if (text == "black") return engine::kBlack;
  if (text == "clear") return engine::kClearWhite;
  if (IsHexColour(text)) return FromHex(text);
  written.Fail(
      fmt::format("'{}' is not a colour{}", text, DidYouMean(text, KeysOf(context.globals))));
}

}  // namespace pack
