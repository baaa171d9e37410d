/*
 * Turns a record into JSON text and back by letting its own description of its fields drive a
 * writer or a reader. Both walk the JSON tree with a trail of nodes: entering a field or a list
 * element pushes one, leaving it pops one, and a value is written or read at the last. What has no
 * saved form or does not fit ends the walk with a Fault.
 */
#include "core/record_json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/untrusted_json.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

/// Follows a record's fields through a JSON tree.
class JsonWalker : public Fields {
 protected:
  explicit JsonWalker(Json& root) : trail{&root} {}

  Json& Here() const { return *trail.back(); }
  void Enter(Json& node) { trail.push_back(&node); }

 private:
  [[noreturn]] static void Refuse() { throw Fault("only plain values can be saved"); }

  void Visit(SpriteRef&) final { Refuse(); }
  void Visit(ClipRef&) final { Refuse(); }
  void Visit(Call&) final { Refuse(); }
  void VisitReference(AnyRef&, const RefType&) final { Refuse(); }

  // Goes through the walker again as two named fields, so a saved point that lacks y keeps the y
  // it had.
  void Visit(Vec2& point) final { (*this)("x", point.x)("y", point.y); }
  void Visit(Color& color) final {
    (*this)("r", color.r)("g", color.g)("b", color.b)("a", color.a);
  }

  // On writing, this index may lie just past the end and grow the array, which can move its
  // earlier elements. The trail holds no pointer to those, because LeaveElement has dropped each
  // one before the next is entered.
  void EnterElement(std::size_t index) final { Enter(Here()[index]); }
  void LeaveElement() final { trail.pop_back(); }
  void LeaveField() final { trail.pop_back(); }

  std::vector<Json*> trail;
};

class JsonWriter final : public JsonWalker {
 public:
  explicit JsonWriter(Json& root) : JsonWalker(root) {}

 private:
  using Fields::Visit;

  bool EnterField(std::string_view name) override {
    Enter(Here()[std::string(name)]);
    return true;
  }
  std::size_t EnterList(std::size_t size) override {
    // Set even for a size of 0, so that an empty list is written as [] and not as null.
    Here() = Json::array();
    return size;
  }

  void Visit(bool& value) override { Here() = value; }
  void Visit(int& value) override { Here() = value; }
  void Visit(float& value) override { Here() = value; }
  void Visit(std::string& value) override { Here() = value; }
  // Saved as its number, not its name, so reordering an enum changes what existing saves mean.
  void VisitChoice(int& value, Choices) override { Here() = value; }
};

class JsonReader final : public JsonWalker {
 public:
  explicit JsonReader(Json& root) : JsonWalker(root) {}

 private:
  using Fields::Visit;

  static void Expect(bool holds, std::string_view what) {
    if (!holds) throw Fault(fmt::format("expected {}", what));
  }

  template <class Number>
  Number ReadNumber() const {
    Expect(Here().is_number(), "a number");
    const auto number = Here().get<double>();
    // Must come before the cast, which is undefined for a double outside the range of an int:
    // 3000000000 is a Fault here. A fraction passes and is cut off, so 2.7 is read as 2.
    Expect(std::abs(number) <= std::numeric_limits<Number>::max(), "a smaller number");
    return static_cast<Number>(number);
  }

  bool EnterField(std::string_view name) override {
    Expect(Here().is_object(), "an object");
    const auto field = Here().find(std::string(name));
    if (field == Here().end()) return false;
    Enter(*field);
    return true;
  }
  std::size_t EnterList(std::size_t) override {
    Expect(Here().is_array(), "a list");
    // The length comes from the text, not from the list that the record holds now.
    return Here().size();
  }

  void Visit(bool& value) override {
    Expect(Here().is_boolean(), "true or false");
    value = Here().get<bool>();
  }
  void Visit(int& value) override { value = ReadNumber<int>(); }
  void Visit(float& value) override { value = ReadNumber<float>(); }
  void Visit(std::string& value) override {
    Expect(Here().is_string(), "a text");
    value = Here().get<std::string>();
  }
  void VisitChoice(int& value, Choices names) override {
    value = ReadNumber<int>();
    // With six names, 0 to 5 pass.
    Expect(value >= 0 && value < std::ssize(names), "one of the known choices");
  }
};

}  // namespace

std::string WriteJson(const RecordFields& record) {
  Json root = Json::object();
  JsonWriter writer(root);
  record(writer);
  // Invalid UTF-8 in a string is replaced by U+FFFD, where the default handler would throw.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadJson(std::string_view json, const RecordFields& record) {
  // Ours stay far below this: a save of 100,000 flags is 3 MiB. A larger one would only keep the
  // app from starting.
  constexpr std::size_t kLongestText = 16 << 20;
  if (json.size() > kLongestText) {
    throw Fault(fmt::format("the document is {} bytes long, more than the {} that may be read",
                            json.size(), kLongestText));
  }
  // Ordered objects copy their members as they grow, which recurses; the shape is checked first,
  // in one pass, as a check made while parsing goes over the parent again for every member.
  engine::CheckShape(json);
  Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a syntax error shows only as a discarded value.
  if (root.is_discarded()) throw Fault("not JSON");
  JsonReader reader(root);
  // Values go straight into the record, so a Fault halfway leaves the earlier fields changed.
  record(reader);
}

}  // namespace game
