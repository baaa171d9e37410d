/*
 * Checks how a scene description in YAML becomes objects in the game, and how mistakes in it are
 * reported. PackRoot wraps a description into a scene of one root, writes it beside a second file
 * of constants, texts or prefabs, and packs both. A test then either expects no complaints and
 * inspects the objects that Load returns, or compares the complaints themselves. Load comes after
 * a PackRoot without complaints, and what it returned goes stale with the next Load.
 */
#include "pack_test.h"

namespace pack {
namespace {

using engine::Image;
using engine::Vec2;

class Scenes : public PackTest {
 protected:
  /// Packs the scene Test, whose one root is described from line 5 of its file on.
  std::vector<std::string> PackRoot(const std::string& description,
                                    const std::string& sections = "") {
    std::string yaml = "scenes:\n Test:\n  children:\n   Root:";
    for (const char letter : description)
      yaml += letter == '\n' ? "\n    " : std::string(1, letter);
    Write("app/scene.yaml", yaml);
    // Written anew on each call along with the scene, so in a loop of cases nothing is left over
    // from the case before.
    Write("app/sections.yaml", sections);
    return Repack();
  }
};

TEST_F(Scenes, EveryKindOfFieldArrivesInTheGame) {
  // The middle of the coin is at (30, 20) on a sheet whose middle is (100, 50). Counted from the
  // middle with y upwards that is (-70, 30), the last point expected of the path below.
  Draw("kit/shared.svg", R"(<rect id="coin" x="10" y="10" width="40" height="20"/>)");
  Write("kit/sounds.yaml", "beep: {layers: [{wave: sine, pitch: 440, length: 0.1}]}");
  // The description mixes the ways to write a value: rows names a constant without a dollar sign,
  // $$ stands for a plain dollar, and the path takes a point, a list of points and a drawn
  // element, which end up in one flat list of three.
  ASSERT_THAT(PackRoot(R"(
anchor: top-left
rotation: 30
Gadget:
  count: rows
  words: $$5 for $rows
  tint: "#ff000080"
  picture: coin
  clip: beep
  onUse: [Gadget.Turn(2), Lamp hide]
  path: [[1, 2], [[3, rows]], shared/coin]
  parts: [two, {flagID: 1.5}]
children:
  Lamp: {shown: false, Image: {sprite: coin, enabled: false}})",
                       "constants: {rows: 4}"),
              IsEmpty());

  SceneObject& root = Load("Test");
  const Gadget& gadget = *root.Need<Gadget>();
  EXPECT_EQ(root.anchorMin, (Vec2{0, 1}));
  EXPECT_EQ(root.rotation, 30);
  EXPECT_EQ(gadget.count, 4);
  EXPECT_EQ(gadget.words, "$5 for 4");
  // The last two digits of #ff000080 are the alpha: 0x80 is 128 of 255.
  EXPECT_EQ(gadget.tint, (engine::Color{1, 0, 0, 128.f / 255}));
  EXPECT_EQ(gadget.picture->name, "coin");
  EXPECT_THAT(gadget.clip->encoded, testing::StartsWith("OggS"));
  EXPECT_THAT(gadget.path, ElementsAre(Vec2{1, 2}, Vec2{3, 4}, Vec2{-70, 30}));
  EXPECT_EQ(gadget.parts[0].name, Tool::two);
  EXPECT_EQ(gadget.parts[1].flagID, 1.5f);
  EXPECT_EQ(gadget.onUse.calls[0].argument, "2");

  const Ref<SceneObject> lamp = root.Child("Lamp");
  EXPECT_EQ(gadget.onUse.calls[1].target, lamp);
  EXPECT_FALSE(lamp->IsShown());
  EXPECT_FALSE(lamp->Need<Image>()->IsEnabled());
  // No size is written for Lamp; it takes the 40 by 20 of the coin it shows.
  EXPECT_EQ(lamp->size, (Vec2{40, 20}));
}

TEST_F(Scenes, ExpressionsCompute) {
  // Some results differ from C++: -1 % 3 is 2, as the remainder takes the sign of the divisor, and
  // 7 - 1 over 4 is 1.5. A missing key counts as false before "or", and the branch that is not
  // chosen is never computed, or 1 / 0 would be reported. Indices start at zero, so row.1 is b.
  const std::pair<std::string, std::string> cases[] = {
      {"$(1 + 2 * 3 - -1)", "8"},
      {"$((7 - 1) / 4)", "1.5"},
      {"$(-1 % 3)", "2"},
      {"$('a' + count(row))", "a3"},
      {"$row.1-$(row[1 + 1])", "b-c"},
      {"$(box.missing or box.lid)", "tin"},
      {"$(1 / 0 if not box else 'lazy')", "lazy"},
      {"$(count(row) >= 3 and contains(row, 'c'))", "true"},
      {"$text.hello.ko $text.hello.en", "안녕 Who?"},
  };
  for (const auto& [written, words] : cases) {
    ASSERT_THAT(PackRoot("\nGadget: {words: \"" + written + "\"}", R"(
constants: {row: [a, b, c], box: {lid: tin}}
texts: {hello: {jp: やあ, en: Who?, ko: 안녕, cn: 嗨, tw: 嗨}})"),
                IsEmpty());
    EXPECT_EQ(Load("Test").Need<Gadget>()->words, words) << written;
  }
}

TEST_F(Scenes, PrefabsRepeatChooseAndTakeSlots) {
  // Pad0 asks for 2 keys and Pad1 for 3. The gap is not given, so it is worked out from the other
  // parameter, 30 for Pad1, and key1 stands at 1 * 30. Lamp needs more than 2 keys and so appears
  // in Pad1 alone. The words, which are no parameter of Keypad, pass through the rest parameter
  // into its Gadget.
  ASSERT_THAT(PackRoot(R"(
children:
  Pad$i:
    each: [a, b]
    Keypad: {keys: $(i + 2), words: pad $it, extra: {From-$it: ~}}
    children: {Keys/key1: {tag: adjusted}})",
                       R"(
prefabs:
  Keypad:
    params: {keys: required, gap: $(keys * 10), count: ~, extra: ~, fields: rest}
    Gadget: {count: $count, <<: $fields}
    children:
      - Keys:
          children:
            key$i: {each: $keys, position: [$(i * gap), 0]}
        Lamp: {if: $(keys > 2)}
      - $extra)"),
              IsEmpty());

  SceneObject& root = Load("Test");
  EXPECT_THAT(NamesBelow(*root.Child("Pad0")), ElementsAre("Keys", "From-a"));
  EXPECT_THAT(NamesBelow(*root.Child("Pad1")), ElementsAre("Keys", "Lamp", "From-b"));
  EXPECT_THAT(NamesBelow(*root.Child("Pad1/Keys")), ElementsAre("key0", "key1", "key2"));
  EXPECT_EQ(root.Child("Pad1/Keys/key1")->offset, (Vec2{30, 0}));
  // The path Keys/key1 in the children of the user reaches into what the prefab made and changes
  // it, rather than adding another object.
  EXPECT_EQ(root.Child("Pad1/Keys/key1")->tag, "adjusted");
  EXPECT_EQ(root.Child("Pad1")->Need<Gadget>()->words, "pad b");
  // The count parameter defaults to ~, which leaves the field at the 7 that Gadget starts with.
  EXPECT_EQ(root.Child("Pad1")->Need<Gadget>()->count, 7);
}

TEST_F(Scenes, AComponentNamedAgainMergesAndAListAdds) {
  // A mapping under a name already used changes that component: the count becomes 2, and ~ leaves
  // the words alone. A list adds a component instead, so there are two Gadgets and not three.
  ASSERT_THAT(PackRoot(R"(
Gadget: {count: 1, words: first}
also:
  - Gadget: {count: 2, words: ~}
  - Gadget: [{count: 3}])"),
              IsEmpty());
  const auto gadgets = Load("Test").All<Gadget>();
  ASSERT_EQ(gadgets.size(), 2u);
  EXPECT_EQ(gadgets[0]->count, 2);
  EXPECT_EQ(gadgets[0]->words, "first");
  EXPECT_EQ(gadgets[1]->count, 3);
}

TEST_F(Scenes, ReferencesFindTheNearestObjectThatFits) {
  // The same word can find two objects, because the field decides what fits. For object the lid
  // inside Box is nearest; for images that lid has no Image, so the one beside Box is taken. A
  // star takes both flames, a leading slash starts from the root, and ~ keeps its place in the
  // list as a reference to nothing.
  ASSERT_THAT(PackRoot(R"(
children:
  Box:
    Gadget: {object: lid, images: [lid, ~, flame*, /Root/Shelf/flame2]}
    children: {Top: {children: {lid: ~}}}
  lid: {Image: ~}
  Shelf:
    children: {flame1: {Image: ~}, flame2: {Image: ~}})"),
              IsEmpty());
  const Gadget& gadget = *Load("Test").Child("Box")->Need<Gadget>();
  EXPECT_EQ(gadget.object->Path(), "Root/Box/Top/lid");
  std::vector<std::string> paths;
  for (const Ref<Image>& image : gadget.images) paths.push_back(image ? image->Path() : "");
  EXPECT_THAT(paths, ElementsAre("Root/lid", "", "Root/Shelf/flame1", "Root/Shelf/flame2",
                                 "Root/Shelf/flame2"));
}

TEST_F(Scenes, ADrawnSheetKeepsItsPlacesAndOrderWhoeverTakesAnElement) {
  Draw("app/wall.svg", R"(
    <rect id="back" width="200" height="100"/>
    <rect id="dial" x="120" y="10" width="20" height="20" data-frame="own" data-tag="turning" data-pivot="120 30"/>
    <rect id="door" x="0" y="40" width="60" height="60"/>
    <rect id="key" x="10" y="80" width="10" height="10" data-in="door"/>)");
  // The scene takes dial twice: by name, to give it a Gadget, and as art for the child "first" of
  // Images. Both have to land on one object.
  ASSERT_THAT(PackRoot(R"(
draw: wall
children:
  Cloud: ~
  dial: {Gadget: ~}
  Images:
    position: [5, 5]
    children: {first: {art: dial}})"),
              IsEmpty());

  SceneObject& root = Load("Test");
  // Images stands where dial was in the drawing, between back and door, so that the layers keep
  // their order. Cloud is not drawn and comes last.
  EXPECT_THAT(NamesBelow(root), ElementsAre("back", "Images", "door", "Cloud"));
  const Ref<SceneObject> dial = root.Child("Images/first");
  // The pivot at (120, 30) on the sheet is (20, 20) from its middle. The position [5, 5] of Images
  // does not shift it.
  EXPECT_EQ(dial->WorldPosition(), (Vec2{20, 20}));
  // (120, 30) is the lower left corner of the dial, which spans 120 to 140 across and 10 to 30
  // down.
  EXPECT_EQ(dial->pivot, (Vec2{0, 0}));
  EXPECT_EQ(dial->tag, "turning");
  EXPECT_TRUE(dial->Get<Gadget>());
  EXPECT_EQ(dial->Need<Image>()->sprite->name, "dial");
  // The key is 10 wide from (10, 80), so its middle is (15, 85) on the sheet: 85 left of the
  // middle and 35 below it.
  EXPECT_EQ(root.Child("door/key")->WorldPosition(), (Vec2{-85, -35}));
}

TEST_F(Scenes, DebugObjectsAreBuiltOnlyOnRequest) {
  ASSERT_THAT(PackRoot(R"(
Gadget: {object: Switch}
children:
  Panel: {debug: true, children: {Switch: ~}}
  Wall: ~)"),
              IsEmpty());
  EXPECT_THAT(NamesBelow(Load("Test")), ElementsAre("Wall"));
  // A reference into a debug object packs without complaint and is empty when that object is not
  // built. This reads the scene of the Load above, so it has to stay before the next one.
  EXPECT_FALSE(roots[0]->Need<Gadget>()->object);
  EXPECT_EQ(Load("Test", true).Need<Gadget>()->object->Path(), "Root/Panel/Switch");
}

TEST_F(Scenes, AMistakeIsReportedAtItsLine) {
  Draw("app/wall.svg", R"(<rect id="candle" width="9" height="9"/>)");
  const std::pair<std::string, std::string> cases[] = {
      {"Gadgit: ~", "no class or prefab 'Gadgit'; did you mean 'Gadget'?"},
      {"Gadget: {cuont: 1}", "Gadget has no field 'cuont'; did you mean 'count'?"},
      {"postion: [0, 0]", "no property 'postion'; did you mean 'position'?"},
      {"Gadget: {picture: candel}", "no sprite 'candel'; did you mean 'candle'?"},
      {"Gadget: {clip: bell}", "no sound 'bell'"},
      {"Gadget: {object: Rot}", "no object 'Rot'; did you mean 'Root'?"},
      {"Gadget: {images: Root}", "'Root' has no Image"},
      {"Gadget: {object: lid}", "'lid' could be 'Root/A/lid' or 'Root/B/lid'"},
      {"Gadget: {onUse: Gadget.Tunr(1)}", "no operation 'Tunr'; did you mean 'Turn'?"},
      {"Gadget: {onUse: Gadget.Turn}", "Turn takes an argument"},
      {"Gadget: {onUse: Gadget.Turn(far)}", "far"},
      {"Gadget: {parts: four}", "'four' is not one of None, one, two, three"},
      {"Gadget: {count: 1.5}", "expected a whole number"},
      {"Gadget: {count: $(1 +)}", "expected a name or a number after '$(1 +'"},
      {"Gadget: {count: -1}", "it cannot count backwards"},
      {"Gadget: {words: $text.bye}", "no text 'bye'"},
      {"Gadget: {words: {jp: あ, en: a, ko: 아, cn: 啊}}", "this text lacks 'tw'"},
      {"Counter: {too: 1}", "Counter has no parameter 'too'; did you mean 'to'?"},
      {"Counter: ~", "Counter needs 'to'"},
      {"Counter: {to: many}", "'many' is not a number"},
      {"children: ~", "'children' is given twice"},
  };
  for (const auto& [line, message] : cases) {
    const auto lines =
        PackRoot("\nchildren: {A: {children: {lid: ~}}, B: {children: {lid: ~}}}\n" + line,
                 "prefabs: {Counter: {params: {to: required}, Gadget: {count: $to}}}");
    // Contains lets a mistake cause further complaints, as long as one of them has this line and
    // these words.
    EXPECT_THAT(lines, testing::Contains(testing::AllOf(testing::StartsWith("app/scene.yaml:6: "),
                                                        HasSubstr(message))))
        << line;
  }
}

TEST_F(Scenes, OneRunReportsEveryMistakeAndSurvivesEndlessDefinitions) {
  // Mirror holds itself and loop refers to itself, so following either would never finish. Both
  // have to be cut off with a report, and the two plain mistakes after them must still be found:
  // four complaints, in this order.
  EXPECT_THAT(
      PackRoot("\nMirror: ~\nsize: $loop\nGadget: {cuont: 1, tint: bleu}",
               "constants: {loop: $loop}\nprefabs: {Mirror: {Mirror: ~}}"),
      ElementsAre(HasSubstr("Mirror uses itself without end (used at app/scene.yaml:5)"),
                  HasSubstr("defined in terms of itself"), HasSubstr("cuont"), HasSubstr("bleu")));
}

}  // namespace
}  // namespace pack
