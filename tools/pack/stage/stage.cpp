/*
 * Assembles what a stage's files say into one set of facts, the words for its flags and items, its
 * scene descriptions and its text resources. ReadStage builds Views and Items first and Steps
 * after them, because the steps check their tiles against both and add hands to them; only then
 * are the facts of all three collected. A stage's key comes from StageKey, which may take a label
 * read early by LabelIn, and ListStage checks that key against the complete catalog.
 */
#include "pack/stage/stage.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/assets/content_layout.h"
#include "pack/stage/items.h"
#include "pack/stage/steps.h"
#include "pack/stage/views.h"

namespace pack {

const std::vector<std::string> kStageSections = {
    "title", "label",    "picture", "music",      "order",     "start",      "items",
    "steps", "miniGame", "opening", "titleScene", "gameScene", "clearScene", "views"};

namespace {

// The order of a stage that does not give one.
constexpr double kLastInOrder = 1e6;

// A missing section has no place of its own, so the error is put on `origin`.
Value Required(const Catalog& catalog, const std::string& section, const Value& origin) {
  const Value value = catalog.Section(section);
  if (value.IsNothing()) origin.Fail(fmt::format("a stage needs '{}'", section));
  return value;
}

/// "RamenShop" is labelled "Ramen Shop".
std::string Spaced(const std::string& name) {
  std::string label;
  for (const char letter : name) {
    // Every capital but the first letter gets a space before it, so "TVRoom" becomes "T V Room".
    if (!label.empty() && std::isupper(static_cast<unsigned char>(letter))) label += ' ';
    label += letter;
  }
  return label;
}

Value MiniGameStartFlag(const Catalog& catalog, const Value& origin) {
  const Value miniGame = Required(catalog, "miniGame", origin);
  miniGame.AllowKeys({"start", "give", "take"}, "miniGame");
  if (!miniGame.Has("start")) miniGame.Fail("the mini-game needs the step that 'start's it");
  // Steps numbers the same section again with the caller's `problems`, so mistakes found here are
  // dropped rather than reported twice.
  Problems reportedWithTheSteps;
  const auto flags = NumberSteps(catalog.Section("steps"), reportedWithTheSteps);
  const Value start = miniGame["start"];
  // The step is named in the file, but its flag is what goes into the stage's entry.
  if (flags.contains(start.AsText())) return start.Number(flags.at(start.AsText()));
  start.Fail(
      fmt::format("no step '{}'{}", start.AsText(), DidYouMean(start.AsText(), KeysOf(flags))));
}

/// Lets replay scripts and tests call steps and items what their author did.
std::string NamesText(const Steps& steps, const Items& items) {
  return nlohmann::json{
      {"steps", steps.Flags()}, {"items", items.Numbers()}, {"unseenOnWall", steps.UnseenOnWall()}}
      .dump();
}

Value DescribeScene(const Catalog& catalog, const engine::StagePart& part, const Value& origin) {
  // The section's name is made from the part's bundle and "Scene". Its keys become the arguments
  // of the scene kind, except `children`, which stands beside that kind instead of inside it.
  const Value section = catalog.Section(std::string(part.bundle) + "Scene");
  std::vector<Entry> arguments = section.Entries();
  std::erase_if(arguments, [](const Entry& entry) { return entry.Name() == "children"; });
  // A stage may leave the section out; the scene then has no arguments, and errors in it point at
  // `origin`.
  const Value& at = section.IsNothing() ? origin : section;
  return at.Record(
      {{std::string(part.sceneKind), at.Map(arguments)}, {"children", section["children"]}});
}

}  // namespace

std::string StageKey(const Value& label, const std::string& folder) {
  // A folder name is returned as it is, since ReadStage checks it separately. A label loses its
  // spaces first: "Ramen Shop" gives "RamenShop", while one made only of spaces is refused.
  if (label.IsNothing()) return folder;
  std::string key = label.AsText();
  std::erase(key, ' ');
  if (key.empty() || key.find_first_of("_/") != std::string::npos) {
    label.Fail(
        "the label without its spaces names the stage's scenes: it needs more than spaces, "
        "and no '_' or '/'");
  }
  return key;
}

Value LabelIn(const std::string& stageFolder) {
  try {
    return Value::ReadFile(stageFolder + "/stage.yaml")["label"];
  } catch (const SourceError&) {
    // With nothing returned here, StageKey falls back to the folder. Exceptions of other types
    // still go through.
    return {};
  }
}

Value ListStage(const Catalog& catalog, const std::string& key, const Value& origin) {
  const Value label = catalog.Section("label"), picture = Required(catalog, "picture", origin);
  const Value order = catalog.Section("order");
  // The key was read from stage.yaml alone, before the stage's other files.
  if (StageKey(label, catalog.name) != key) label.Fail("a stage gives its label in its stage.yaml");
  if (picture.AsText().find('/') == std::string::npos)
    picture.Fail("write the picture as sheet/id");
  // `name` is the key, while a missing label is spelt out from the folder's name, which may differ
  // from the key.
  return origin.Record(
      {{"name", origin.Text(key)},
       {"label", label.IsNothing() ? origin.Text(Spaced(catalog.name)) : label},
       {"title", Required(catalog, "title", origin)},
       {"order", order.Number(order.IsNothing() ? kLastInOrder : order.AsNumber())},
       {"miniGameStart", MiniGameStartFlag(catalog, origin)},
       {"picture", picture}});
}

Stage ReadStage(const Catalog& catalog, const std::string& key, const Value& origin,
                Problems& problems) {
  // Scene names are cut at an underscore, and labels lose their spaces.
  if (catalog.name.find_first_of("_ ") != std::string::npos) {
    origin.Fail("a stage's folder is named without spaces or underscores");
  }
  // `steps` keeps references to `views` and `items`, so both must be declared before it and
  // outlive it.
  Views views(catalog, origin, problems);
  Items items(catalog, problems);
  const Steps steps(Required(catalog, "steps", origin), views, items, problems);

  std::vector<Entry> facts;
  const auto add = [&](const Value& record) {
    std::ranges::copy(record.Entries(), std::back_inserter(facts));
  };
  // Kept in a Try of its own, apart from the facts gathered below.
  problems.Try([&] {
    add(ListStage(catalog, key, origin));
    catalog.GetSprite(catalog.Section("picture"), nullptr);
  });
  for (const char* section : {"miniGame", "music", "opening"})
    add(origin.Record({{section, catalog.Section(section)}}));
  // The Steps constructor has already added its hands to the views and items, so these tables
  // include them.
  add(steps.Facts());
  add(items.Facts());
  add(views.Facts());

  Stage stage{.facts = origin.Map(facts),
              .words = {steps.Flags(), items.Members()},
              .gameTexts = {{"hint", steps.HintTexts()}, {"names", NamesText(steps, items)}}};
  // Scene i is described from entry i of kStageParts, so that table must keep the order in which
  // `scenes` is documented: title, game, clear.
  for (size_t i = 0; i < stage.scenes.size(); ++i) {
    stage.scenes[i] = DescribeScene(catalog, engine::kStageParts[i], origin);
  }
  return stage;
}

}  // namespace pack
