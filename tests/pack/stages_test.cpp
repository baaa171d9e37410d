/*
 * Checks what the packer makes of whole stages: their views, steps, items and texts, the bundles
 * they are written to, and the complaints about them. The fixture writes a kit of scene prefabs, a
 * scene that lists the stages and one stage, Shed, made from kStage and a fixed set of drawings.
 * Tests change some of these files, call Repack and look at the loaded scenes, at the result or at
 * the files on disk. GadgetAt reads the scene loaded last, so a Load has to come before it.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/content_layout.h"
#include "engine/base/fault.h"
#include "pack_test.h"

namespace pack {
namespace {

// The children of GameScene become the roots of the scene in this order: Rooms is 0, ItemTouches
// 1, Flags 2, Hints 3 and Items 4. The tests pick roots by these numbers, so a new child belongs
// at the end.
constexpr const char* kKit = R"(
prefabs:
  View: {tag: view}
  Hand: {params: {at: required}, children: {hand-$at: {place: $at, Image: ~}}}
  TitleScene: {children: {Poster: {Image: {sprite: $stage.picture}}}}
  ClearScene: {children: {Crown: {Image: {sprite: crown}}}}
  GameScene:
    children:
      Rooms: {children: $stage.rooms}
      ItemTouches: {children: $stage.itemTouches}
      Flags: {Gadget: {parts: $stage.flags}}
      Hints:
        children:
          hint$i:
            each: $stage.hints
            Gadget: {object: $it.hintDetail.0.hintImage, images: $it.hintDetail.0.hands}
      Items:
        children:
          $it.name:
            each: $stage.items
            Gadget: {parts: $it.name, picture: $it.sprite, object: $it.itemTouches.0}
)";

constexpr const char* kStage = R"(title: {jp: 小屋, en: Shed, ko: 헛간, cn: 棚屋, tw: 棚屋}
picture: 1/wall
miniGame: {start: leave}
items:
  key:
  box: {number: 1, touches: {lid: ~}}
steps:
  takeKey:
    tiles: [{get: 12, point: key}]
    text: {jp: 一, en: One, ko: 일, cn: 壹, tw: 壹}
  leave:
    flag: 44
    tiles: [{use: 1, item: key}]
    text: {jp: 二, en: Two, ko: 이, cn: 贰, tw: 貳}
  findCat:
    tiles: [{mystery: box}]
    text: {jp: 三, en: Three, ko: 삼, cn: 叁, tw: 參}
views:
  12: {Gadget: {parts: {name: key, flagID: leave}}}
  5: {from: 12}
)";

// Without x and y the square lies in the top left corner of its sheet. The fill "none" is used for
// elements that are regions to touch rather than pictures.
std::string Square(const std::string& id, const std::string& fill = "red") {
  return fmt::format(R"(<rect id="{}" width="10" height="10" fill="{}"/>)", id, fill);
}

class Stages : public PackTest {
 protected:
  Stages() {
    Write("kit/scenes.yaml", kKit);
    Draw("kit/widgets.svg", Square("crown"));
    Write("app/select.yaml", R"(
scenes:
  SelectScene:
    children:
      List:
        children:
          $it.label: {each: $stages, Gadget: {picture: $it.picture, count: $it.miniGameStart}})");
    AddStage("Shed");
  }

  // For a name that is already there the files are overwritten. Every stage gets the same
  // drawings, so the YAML given here has to fit them.
  void AddStage(const std::string& name, const std::string& yaml = kStage) {
    const std::string stage = "stages/" + name;
    Write(stage + "/stage.yaml", yaml);
    Draw(stage + "/views/1.svg", Square("wall") + Square("12", "none"));
    Draw(stage + "/views/12-bench.svg", Square("key"));
    Draw(stage + "/views/2.svg", Square("wall"));
    Draw(stage + "/views/5.svg", Square("cellar"));
    Draw(stage + "/items.svg", Square("key") + Square("box") + Square("lid", "none"));
  }

  // Replaces the first place where "from" occurs. The text must be in kStage, as replace throws
  // when find comes back with nothing.
  static std::string Changed(const std::string& from, const std::string& to) {
    std::string yaml = kStage;
    return yaml.replace(yaml.find(from), from.size(), to);
  }

  const Gadget& GadgetAt(size_t root, const std::string& path) {
    return *roots.at(root)->Child(path)->Need<Gadget>();
  }
};

TEST_F(Stages, ViewsGatherIntoWallsAndSubRooms) {
  ASSERT_THAT(Repack(), IsEmpty());
  SceneObject& rooms = Load("Shed_GameScene");
  // View 12 is gathered with view 1 into Wall1, view 2 makes a wall of its own, and view 5, which
  // says it is reached from 12, becomes a sub room.
  EXPECT_THAT(NamesBelow(rooms), ElementsAre("Wall1", "Wall2", "SubRoom5"));
  EXPECT_THAT(NamesBelow(*rooms.Child("Wall1")), ElementsAre("1", "12"));
  EXPECT_TRUE(rooms.Child("Wall1")->IsShown());
  EXPECT_FALSE(rooms.Child("Wall2")->IsShown());
  EXPECT_FALSE(rooms.Child("Wall1/12")->IsShown());
  EXPECT_EQ(rooms.Child("Wall1/12")->tag, "view");
}

TEST_F(Stages, OneListOfStepsGivesTheFlagsTheTilesAndTheTexts) {
  ASSERT_THAT(Repack(), IsEmpty());
  Load("Shed_GameScene");
  std::vector<float> table;
  for (const Part& entry : roots[2]->Need<Gadget>()->parts) table.push_back(entry.flagID);
  // The table starts with 0. The first step gets 1, leave sets 44 itself, and findCat counts on
  // from there to 45.
  EXPECT_THAT(table, ElementsAre(0, 1, 44, 45));
  // The view writes the name of the step, leave, and receives its flag.
  EXPECT_EQ(GadgetAt(0, "Wall1/12").parts[0].flagID, 44);

  // The first tile says "get: 12, point: key", so the hint refers to view 12 and to a hand placed
  // at the key in it.
  EXPECT_EQ(GadgetAt(3, "hint0").object->Path(), "Rooms/Wall1/12");
  EXPECT_EQ(GadgetAt(3, "hint0").images[0]->Path(), "Rooms/Wall1/12/hand-key");
  const auto texts = nlohmann::json::parse(*library->TextResource("hint", "Shed_GameScene"));
  // The steps have one text each, in the order of the list, so index 1 is leave.
  ASSERT_EQ(texts["hintText"].size(), 3u);
  EXPECT_EQ(texts["hintText"][1]["tw"], "貳");
}

TEST_F(Stages, ReplaysLearnWhichStepsChangeTooLittleToSeeOnTheWall) {
  // The new line goes into the last step, findCat, the only one that the list of names should then
  // hold.
  Write("stages/Shed/stage.yaml",
        Changed("    tiles: [{mystery: box}]",
                "    unseenOnWall: a whisker is a pixel wide there\n    tiles: [{mystery: box}]"));
  ASSERT_THAT(Repack(), IsEmpty());
  Load("Shed_GameScene");
  const auto names = nlohmann::json::parse(*library->TextResource("names", "Shed_GameScene"));
  EXPECT_EQ(names["unseenOnWall"], nlohmann::json::array({"findCat"}));
}

TEST_F(Stages, ItemsAreNumberedAndBringTheirPicturesAndTouches) {
  ASSERT_THAT(Repack(), IsEmpty());
  Load("Shed_GameScene");
  // The box asks for number 1, so the key gets 2 although it is listed first: a number that is
  // given goes before those handed out.
  EXPECT_EQ(GadgetAt(4, "box").parts[0].name, Tool::one);
  EXPECT_EQ(GadgetAt(4, "key").parts[0].name, Tool::two);
  EXPECT_EQ(GadgetAt(4, "box").picture->name, "box");
  EXPECT_EQ(GadgetAt(4, "box").object->Path(), "ItemTouches/lid");
  // The touch area takes its size from the element lid in items.svg.
  EXPECT_EQ(GadgetAt(4, "box").object->size, (engine::Vec2{10, 10}));
}

TEST_F(Stages, MistakesAreReportedAtTheirLines) {
  // The number at the start of a report is the line in the changed stage.yaml. Each case starts
  // again from kStage and so holds one mistake. "flag: 1" fails because the step before already
  // has the flag 1, and "en: Two, please" because the comma turns "please" into a key of its own.
  const struct {
    std::string from, to, report;
  } cases[] = {
      {"flagID: leave", "flagID: laeve",
       "19: 'laeve' is not a number, a step or a constant; did you mean 'leave'?"},
      {"flagID: leave", "flagID: 7", "19: no step has the flag 7"},
      {"name: key", "name: kez", "19: no item 'kez'; did you mean 'key'?"},
      {"get: 12", "get: 13", "9: no view, item or puzzle in the item dialog is called '13'"},
      {"point: key", "point: kez", "9: the sheet '12' has no 'kez'"},
      {"tiles: [{mystery: box}]", "tiles: []", "15: the step 'findCat' has no hint tiles"},
      {"en: Two, ", "", "14: this text lacks 'en'"},
      {"en: Two", "en: Two, please", "14: 'please' is no language"},
      {"flag: 44", "flag: 1", "12: flags rise"},
      {"start: leave", "start: go", "3: no step 'go'"},
      {"from: 12", "from: 3", "20: no view 3"},
      {"    tiles: [{mystery: box}]", "    unseenOnWall: tiny\n    tiles: [{mystery: box}]",
       "16: unseenOnWall says in a few words why"},
  };
  for (const auto& [from, to, report] : cases) {
    Write("stages/Shed/stage.yaml", Changed(from, to));
    EXPECT_THAT(Repack(), testing::Contains(HasSubstr("stages/Shed/stage.yaml:" + report)));
  }
}

TEST_F(Stages, ARegionCannotLeadToAViewThatIsNotDrawn) {
  Draw("stages/Shed/views/2.svg", "\n" + Square("21", "none"));
  EXPECT_THAT(
      Repack(),
      ElementsAre("stages/Shed/views/2.svg:2: this region leads to view 21, which does not exist"));
}

TEST_F(Stages, ABrokenStageIsLeftOutAndTheOthersAreListedInOrder) {
  // The picture that Attic names is not in its drawings, so the stage fails while the others are
  // still packed.
  AddStage("Attic", Changed("1/wall", "1/nothing"));
  AddStage("ToyShop", std::string(kStage) + "order: 1");
  EXPECT_THAT(Repack(), testing::Each(HasSubstr("stages/Attic/")));
  // ToyShop comes first through its order, and its label is the folder name split into words.
  EXPECT_THAT(NamesBelow(Load("SelectScene")), ElementsAre("Toy Shop", "Shed"));
  EXPECT_EQ(GadgetAt(0, "Shed").picture->name, "wall");
  // miniGame starts at the step leave, and the list receives the flag of that step, 44.
  EXPECT_EQ(GadgetAt(0, "Shed").count, 44);
  EXPECT_THROW(Load("Attic_TitleScene"), engine::Fault);
}

TEST_F(Stages, TheKitsPicturesAreInTheAppsBundleOnly) {
  ASSERT_THAT(Repack(), IsEmpty());
  const auto clear =
      engine::Bundle::Open(*disk.Read(options.out + "/store/AssetBundles/Shed/Android/clear"));
  // The crown comes from the kit, so the bundle of the stage has no copy of it. The scene still
  // shows it, as the next check proves, which means the library finds it in another bundle.
  EXPECT_FALSE(clear->FindSprite("kit/widgets/crown"));
  EXPECT_EQ(Load("Shed_ClearScene").Need<engine::Image>()->sprite->name, "crown");
}

TEST_F(Stages, ARepackWritesOnlyWhatChanged) {
  AddStage("Attic");
  // The key is drawn by reference to props.svg, so a later change to that file has to reach the
  // view although the view's own sheet stays the same.
  const std::string bench = R"(<g id="key"><use href="#prop-key"/></g>)";
  Draw("stages/Shed/views/12-bench.svg", bench);
  Draw("stages/Shed/props.svg", Square("key"));
  ASSERT_THAT(Repack(), IsEmpty());

  Repack();
  // With nothing changed, no scene is worked out again.
  EXPECT_THAT(result.outlines, IsEmpty());
  options.rebuild = true;
  Repack();
  // A forced rebuild does the work again but gives the same content, so no file is written. This
  // holds only while packing gives the same bytes for the same input.
  EXPECT_THAT(result.written, IsEmpty());

  options.rebuild = false;
  Draw("stages/Shed/props.svg", Square("key", "blue"));
  Repack();
  // The blue key shows only in the game scene of Shed, so one bundle is written, and Attic is not
  // even worked out.
  EXPECT_THAT(result.written, ElementsAre("store/AssetBundles/Shed/Android/game"));
  EXPECT_FALSE(result.outlines.contains("Attic_GameScene"));
}

TEST_F(Stages, ALabelledStageGoesByItsLabelWithoutSpacesAndAsksForNoFolderOfThatName) {
  // Lists the stages by name instead of by label, to show the key that the scenes and bundles go
  // by.
  Write("app/select.yaml",
        "scenes: {SelectScene: {children: {List: {children: {$it.name: {each: "
        "$stages}}}}}}");
  AddStage("TwoRooms", std::string(kStage) + "label: \"2 Rooms\"\n");
  ASSERT_THAT(Repack(), IsEmpty());
  EXPECT_THAT(NamesBelow(Load("SelectScene")), ElementsAre("Shed", "2Rooms"));
  EXPECT_EQ(NamesBelow(Load("2Rooms_GameScene")).front(), "Wall1");
  EXPECT_TRUE(disk.Read(options.out + "/store/AssetBundles/2Rooms/Android/clear"));
  EXPECT_FALSE(disk.Read(options.out + "/store/AssetBundles/TwoRooms/Android/clear"));
  // A stage can be picked by its key or by its folder, and both have to be accepted.
  for (const std::string name : {"2Rooms", "TwoRooms"}) {
    options.stages = {name};
    EXPECT_THAT(Repack(), IsEmpty()) << name;
  }

  // What the stage's earlier key named goes with it.
  options.stages.clear();
  Write("stages/TwoRooms/stage.yaml", std::string(kStage) + "label: Two Rooms\n");
  ASSERT_THAT(Repack(), IsEmpty());
  EXPECT_TRUE(disk.Read(options.out + "/store/AssetBundles/TwoRooms/Android/clear"));
  EXPECT_FALSE(disk.Read(options.out + "/store/AssetBundles/2Rooms/Android/clear"));
  EXPECT_THROW(Load("2Rooms_GameScene"), engine::Fault);
}

TEST_F(Stages, AKeyThatCannotNameScenesOrNamesTwoStagesIsRefused) {
  const std::string refusal =
      "21: the label without its spaces names the stage's scenes: it needs more than spaces, and "
      "no '_' or '/'";
  // A label of spaces leaves no name at all. The underscore already parts the stage from the
  // scene, as in Shed_GameScene, and the slash parts folders in a bundle's path.
  for (const std::string label : {"\"  \"", "Tool_Shed", "Tool/Shed"}) {
    Write("stages/Shed/stage.yaml", std::string(kStage) + "label: " + label + "\n");
    EXPECT_THAT(Repack(), ElementsAre("stages/Shed/stage.yaml:" + refusal)) << label;
    // The refused stage is left out, yet the scene that lists the stages is still packed and loads
    // with an empty list.
    EXPECT_THAT(NamesBelow(Load("SelectScene")), IsEmpty()) << label;
  }

  Write("stages/Shed/stage.yaml", kStage);
  // "S hed" without its space is Shed, the name of the other stage.
  AddStage("ToolShed", std::string(kStage) + "label: \"S hed\"\n");
  EXPECT_THAT(Repack(),
              testing::UnorderedElementsAre(
                  "stages/Shed/stage.yaml:1: the stage ToolShed goes by 'Shed' as well",
                  "stages/ToolShed/stage.yaml:21: the stage Shed goes by 'Shed' as well"));
  EXPECT_THAT(NamesBelow(Load("SelectScene")), IsEmpty());
}

TEST_F(Stages, OneStageCanBePackedAlone) {
  // The YAML of Attic cannot even be parsed. Packing Shed alone must not complain about it.
  AddStage("Attic", "not: [yaml");
  options.stages = {"Shed"};
  EXPECT_THAT(Repack(), IsEmpty());
  options.stages = {"Shad"};
  EXPECT_THAT(Repack(), ElementsAre("no stage 'Shad'; did you mean 'Shed'?"));
}

}  // namespace
}  // namespace pack
