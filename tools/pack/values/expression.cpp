/*
 * Parses the expression after a dollar sign by recursive descent, straight over the characters of
 * the text. Every grammar method from `Choice` down to `Atom` moves the shared position `at` past
 * what it read and returns a closure. A bracketed expression is read to its closing bracket before
 * its closure runs, so syntax errors come before any lookup, and a branch that is not taken is
 * never worked out. The form without brackets is looked up at once. Names, conditions and calls go
 * to the `Evaluator`, and failures are blamed on `where`.
 */
#include "pack/values/expression.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <utility>

#include "pack/values/evaluator.h"

namespace pack {
namespace {

/// A part of an expression, worked out only if the rest turns out to need it.
using Term = std::function<Value()>;

bool IsWordLetter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

bool IsDigit(char letter) { return std::isdigit(static_cast<unsigned char>(letter)); }

// Holds only references, and its terms capture `this`, so the arguments and the parser itself must
// outlive every term. Running the term inside `Substitution` ensures that.
class Parser {
 public:
  Parser(const Evaluator& evaluator, const Value& where, size_t& at)
      : evaluator(evaluator), where(where), source(where.AsText()), at(at) {}

  Value Substitution() {
    if (Next() == '(') {
      ++at;
      const Term term = Choice();
      Expect(")");
      // `at` already stands behind the bracket here, so whatever fails now is a matter of values,
      // not of syntax.
      return term();
    }
    if (!IsWordLetter(Next()))
      where.Fail("a name or a bracket must follow '$'; write '$$' for one");
    const std::string name = Word();
    Value value = evaluator.Look(name, where);
    // An unknown name fails here, unlike in brackets: `$(text.title)` goes through `Member`, where
    // a missing field is nothing.
    if (name == "text" && value.IsMap() && TakeDot()) value = SharedText(value, Word());
    // After a plain text a dot is just a dot: `$class.Play`.
    while (!value.IsText() && TakeDot()) value = Member(value, Word());
    return value;
  }

 private:
  // `a if b else c if d else e` groups to the right, as `a if b else (c if d else e)`. Without an
  // `else` the result is nothing.
  Term Choice() {
    const Term chosen = Either();
    if (!TakeWord("if")) return chosen;
    const Term test = Either();
    const Term other = TakeWord("else") ? Choice() : [this] { return where.Nothing(); };
    return [=, this] { return evaluator.Holds(test()) ? chosen() : other(); };
  }

  // The result is an operand, not true or false, which makes `name or 'none'` a default. `and`
  // binds tighter: `a or b and c` is `a or (b and c)`.
  Term Either() {
    const Term left = Both();
    if (!TakeWord("or")) return left;
    // The initialiser of `right` runs during parsing and moves `at` over the right side. Only the
    // body waits, and it skips `right` when the left side holds.
    return [=, this, right = Either()] {
      const Value first = left();
      return evaluator.Holds(first) ? first : right();
    };
  }

  Term Both() {
    const Term left = Negation();
    if (!TakeWord("and")) return left;
    return [=, this, right = Both()] {
      const Value first = left();
      return evaluator.Holds(first) ? right() : first;
    };
  }

  // Binds looser than a comparison, so `not a == b` means `not (a == b)`.
  Term Negation() {
    if (!TakeWord("not")) return Comparison();
    return [this, inner = Negation()] { return where.Switch(!evaluator.Holds(inner())); };
  }

  // Two-letter signs must precede their one-letter beginnings: with `<` first, `a <= b` would lose
  // its `<` and get stuck at `=`.
  Term Comparison() { return Chain({"==", "!=", "<=", ">=", "<", ">"}, &Parser::Sum); }
  Term Sum() { return Chain({"+", "-"}, &Parser::Product); }
  Term Product() { return Chain({"*", "/", "%"}, &Parser::Signed); }

  // Groups to the left: `10 - 4 - 3` first becomes the term 10 - 4, which is then the left side of
  // `- 3`, giving 3. After each sign the search restarts at the first one, so that signs of one
  // level can mix freely.
  Term Chain(std::initializer_list<std::string_view> signs, Term (Parser::*operand)()) {
    Term term = (this->*operand)();
    for (auto sign = signs.begin(); sign != signs.end();) {
      if (!Take(*sign)) {
        ++sign;
        continue;
      }
      // The closure copies the old `term` before the assignment replaces it. The sign is a view of
      // a string literal, so it outlives the list.
      term = [this, term, sign = *sign, right = (this->*operand)()] {
        return Operate(sign, term(), right());
      };
      sign = signs.begin();
    }
    return term;
  }

  Term Signed() {
    // The minus covers the dots and indexes that follow: `-a.b` negates `a.b`.
    if (Take("-")) return [this, inner = Signed()] { return where.Number(-Number(inner())); };
    Term term = Atom();
    while (true) {
      if (TakeDot()) {
        term = [this, term, name = Word()] { return Member(term(), name); };
      } else if (Take("[")) {
        // The index passes through text, so `list[1 + 1]` asks for "2", the third item, and
        // `map['a b']` reaches a key that no dot could spell.
        term = [this, term, index = Choice()] { return Member(term(), index().AsText()); };
        Expect("]");
      } else {
        return term;
      }
    }
  }

  Term Atom() {
    if (Take("(")) {
      const Term inner = Choice();
      Expect(")");
      return inner;
    }
    if (Take("'")) {
      const size_t end = source.find('\'', at);
      if (end == std::string::npos) Stuck("a closing quote");
      // For `'ab'` at the start of the source, `at` goes from 1 to 4 while `start` keeps 1, and
      // two letters are cut out. There is no escape for a quote.
      const size_t start = std::exchange(at, end + 1);
      return Literal(source.substr(start, end - start));
    }
    Take("$");
    std::string word = Word();
    // A word ends at a dot, so 1.5 arrives as "1" and "5" and is joined again before it can be
    // taken for a field.
    if (IsDigit(word[0]) && TakeDot()) word += "." + Word();
    if (IsDigit(word[0]) || word == "true" || word == "false") return Literal(word);
    if (Take("(")) return Call(word);
    return [this, word] { return evaluator.Look(word, where); };
  }

  Term Literal(const std::string& text) const {
    return [value = where.Text(text)] { return value; };
  }

  // Needs at least one argument, since the first `Choice` is read before any closing bracket is
  // accepted.
  Term Call(const std::string& function) {
    std::vector<Term> terms;
    do {
      terms.push_back(Choice());
    } while (Take(","));
    Expect(")");
    return [=, this] {
      std::vector<Value> arguments;
      for (const Term& term : terms) arguments.push_back(term());
      return evaluator.Call(function, arguments, where);
    };
  }

  Value Operate(std::string_view sign, const Value& a, const Value& b) const {
    // Numbers are compared by value, so 1.0 equals 1. Two lists or two maps are never equal; apart
    // from numbers and texts, only nothing equals nothing.
    const bool numbers = a.TryNumber() && b.TryNumber();
    if (sign == "==" || sign == "!=") {
      const bool same = numbers                    ? a.TryNumber() == b.TryNumber()
                        : a.IsText() && b.IsText() ? a.AsText() == b.AsText()
                                                   : a.IsNothing() && b.IsNothing();
      return where.Switch(same == (sign == "=="));
    }
    // `Items` makes a single value a list of one and nothing an empty list, so `list + x` appends
    // and adding nothing changes nothing.
    if (sign == "+" && (a.IsList() || b.IsList())) {
      std::vector<Value> items = a.Items();
      for (const Value& item : b.Items()) items.push_back(item);
      return where.List(std::move(items));
    }
    // `'a' + 1` gives "a1", but `'1' + 2` gives 3, because texts that read as numbers are added.
    if (sign == "+" && !numbers && a.IsText() && b.IsText()) {
      return where.Text(a.AsText() + b.AsText());
    }
    const double x = Number(a), y = Number(b);
    if (sign == "+") return where.Number(x + y);
    if (sign == "-") return where.Number(x - y);
    if (sign == "*") return where.Number(x * y);
    if (sign[0] == '<') return where.Switch(sign == "<" ? x < y : x <= y);
    if (sign[0] == '>') return where.Switch(sign == ">" ? x > y : x >= y);
    if (y == 0) where.Fail(fmt::format("'{}' divides by zero", source));
    // The remainder takes the sign of the divisor: -7 % 3 is -7 - 3 * -3 = 2.
    return where.Number(sign == "/" ? x / y : x - y * std::floor(x / y));
  }

  double Number(const Value& value) const {
    if (value.IsNothing()) where.Fail(fmt::format("'{}' computes with an empty value", source));
    return value.AsNumber();
  }

  /// What a map, a list or a text lacks is nothing, so that `or` can supply a default.
  Value Member(const Value& whole, const std::string& name) const {
    if (whole.IsMap()) return Field(whole, name);
    const auto index = where.Text(name).TryNumber();
    if (!index) return where.Nothing();
    // Compared as doubles before the cast, which would be undefined for a negative or huge index.
    // A fraction is cut off afterwards: 1.7 picks item 1.
    const auto within = [&](size_t size) {
      return *index >= 0 && *index < static_cast<double>(size);
    };
    const auto position = [&] { return static_cast<size_t>(*index); };
    if (whole.IsText() && within(whole.AsText().size())) {
      return whole.Text(whole.AsText().substr(position(), 1));
    }
    if (whole.IsList() && within(whole.Items().size())) {
      return evaluator.Settle(whole.Items()[position()]);
    }
    return where.Nothing();
  }

  Value Field(const Value& map, const std::string& name) const {
    const std::vector<Entry> entries = evaluator.Entries(map);
    // Searched from the back, so the last entry of a name wins, and only that one is settled.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      if (entry->Name() == name) return evaluator.Settle(entry->value);
    }
    return where.Nothing();
  }

  /// A parameter may be called `text` too, so a language is never an unknown text.
  Value SharedText(const Value& texts, const std::string& name) const {
    if (texts.Has(name) || texts.Has("en")) return Field(texts, name);
    std::vector<std::string> known;
    for (const Entry& entry : texts.Entries()) known.push_back(entry.Name());
    where.Fail(fmt::format("no text '{}'{}", name, DidYouMean(name, known)));
  }

  char Next() const { return at < source.size() ? source[at] : '\0'; }

  void SkipSpaces() {
    while (std::isspace(static_cast<unsigned char>(Next()))) ++at;
  }

  // Even a failed try may move `at` past spaces, so a caller that needs the old position must
  // restore it, as `TakeWord` does.
  bool Take(std::string_view token) {
    SkipSpaces();
    if (source.compare(at, token.size(), token) != 0) return false;
    at += token.size();
    return true;
  }

  bool TakeWord(std::string_view word) {
    const size_t start = at;
    // The letter check keeps `order` from being read as `or` and `der`.
    if (Take(word) && !IsWordLetter(Next())) return true;
    at = start;
    return false;
  }

  // Skips no spaces and wants a letter behind the dot, so the full stop in `$count. Next` stays in
  // the text. Reading one past the last character yields a zero character.
  bool TakeDot() {
    if (Next() != '.' || !IsWordLetter(source[at + 1])) return false;
    ++at;
    return true;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) Stuck(fmt::format("'{}'", token));
  }

  std::string Word() {
    const size_t start = at;
    while (IsWordLetter(Next())) ++at;
    if (at == start) Stuck("a name or a number");
    return source.substr(start, at - start);
  }

  [[noreturn]] void Stuck(std::string_view wanted) const {
    // Inside `{...}` YAML ends a plain text at a comma, so `{a: $(f(1, 2))}` hands over just
    // `$(f(1`.
    const char* advice = at == source.size() ? "; quote the value if YAML cut it at a comma" : "";
    where.Fail(fmt::format("expected {} after '{}'{}", wanted, source.substr(0, at), advice));
  }

  const Evaluator& evaluator;
  const Value& where;
  const std::string& source;
  size_t& at;
};

}  // namespace

Value ReadSubstitution(const Evaluator& evaluator, const Value& text, size_t& at) {
  return Parser(evaluator, text, at).Substitution();
}

}  // namespace pack
