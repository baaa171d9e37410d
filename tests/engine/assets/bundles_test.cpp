/*
 * Packs small bundles in memory and checks which scenes and texts a library finds in them, and
 * with which message it refuses a bad one. The app's own bundle lies in a scratch folder on disk,
 * while a stage's is mounted from bytes or, where stages are built in, read from the store folder.
 * Bundle::Open judges the archive and its manifest; Verify goes on to judge one scene's contents.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/bundle_library.h"
#include "engine/assets/content_layout.h"
#include "engine/assets/zip.h"
#include "engine/base/fault.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/storage/file_system.h"
#include "support/faulty_disk.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kEmptyManifest = R"({"format":1,"sprites":{},"clips":{}})";

// Has a reference, a sprite and a number, so that a scene can get each of these wrong.
struct Link : Component {
  Ref<Link> next;
  SpriteRef sprite;
  float length = 0;

  void Describe(Fields& fields) override {
    fields("next", next)("sprite", sprite)("length", length);
  }
};

std::string Zipped(ZipEntries entries) {
  // emplace leaves an entry that is already there, so a test can pass a manifest of its own.
  entries.emplace("manifest.json", kEmptyManifest);
  return Zip(entries);
}

std::string SceneOf(const std::string& rootName) {
  // The doubled braces are fmt's way to write a single one.
  return fmt::format(R"({{"objects":[{{"name":"{}"}}]}})", rootName);
}

std::string Repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

class Bundles : public testing::Test {
 protected:
  Bundles() {
    classes.Add<Link>("Link");
    // The app's bundle must be on disk before the library is made, which is why the library is an
    // optional filled in afterwards.
    disk.Write(folder.path + "/app.bundle",
               Zipped({{"scenes/SelectScene", SceneOf("List")}, {"texts/hint", "the app's"}}));
    library.emplace(classes, disk, LibraryOptions{.contentFolder = folder.path});
  }

  support::ScratchFolder folder;
  Disk disk{Disk::Sync::Never};
  Registry classes;
  // Declared last and so destroyed first, while the disk and registry it was given still exist.
  std::optional<BundleLibrary> library;
};

TEST_F(Bundles, AStagesScenesAndTextsAreThereWhileItIsMounted) {
  EXPECT_THROW(library->BuildScene("Park_GameScene"), Fault);
  // The park's bundle also brings a SelectScene and a hint. The app's scene must win, and the hint
  // depends on the scene that asks for it.
  library->Mount("park", Bundle::Open(Zipped({{"scenes/Park_GameScene", SceneOf("Lawn")},
                                              {"scenes/SelectScene", SceneOf("Impostor")},
                                              {"texts/hint", "the park's"}})));
  EXPECT_EQ(library->BuildScene("Park_GameScene")[0]->name, "Lawn");
  EXPECT_EQ(library->TextResource("hint", "Park_GameScene"), "the park's");
  EXPECT_EQ(library->BuildScene("SelectScene")[0]->name, "List");
  EXPECT_EQ(library->TextResource("hint", "SelectScene"), "the app's");

  library->UnmountAll();
  EXPECT_THROW(library->BuildScene("Park_GameScene"), Fault);
}

/// A build that holds its stage reads the stage's bundle afresh for each scene: one read that
/// fails is not the end of the scene.
TEST_F(Bundles, AStageBuiltInIsReadAgainAfterOneFailedRead) {
  support::FaultyDisk faulty;
  faulty.Write(folder.path + "/app.bundle", Zipped({{"scenes/SelectScene", SceneOf("List")}}));
  faulty.Write(fmt::format("{}/{}/{}", folder.path, kStoreFolder, kStageParts[0].StorePath("Park")),
               Zipped({{"scenes/Park_TitleScene", SceneOf("Nameplate")}}));
  BundleLibrary builtIn(classes, faulty,
                        LibraryOptions{.contentFolder = folder.path, .stagesBuiltIn = true});

  // Armed once the library exists, so that the failure falls into BuildScene.
  faulty.Arm(support::FaultyDisk::Fault::IoError, 1);
  EXPECT_EQ(builtIn.BuildScene("Park_TitleScene")[0]->name, "Nameplate");
  // Without this the test could pass with no read having failed.
  EXPECT_TRUE(faulty.HasStruck());
}

TEST_F(Bundles, BuildIndexesMeanTheStageBeingPlayed) {
  // 0 is the stage list, 1 the game scene and 2 the clear scene of the stage that the current
  // scene belongs to. SelectScene belongs to none, so 2 means nothing there.
  EXPECT_EQ(library->SceneAt(0, "Park_ClearScene"), "SelectScene");
  EXPECT_EQ(library->SceneAt(1, "Park_GameScene"), "Park_GameScene");
  EXPECT_EQ(library->SceneAt(2, "Pool_GameScene"), "Pool_ClearScene");
  EXPECT_THROW(library->SceneAt(2, "SelectScene"), Fault);
  EXPECT_THROW(library->SceneAt(-1, "Pool_GameScene"), Fault);
}

TEST_F(Bundles, ADamagedOrOversizedArchiveIsRefused) {
  const std::string whole = Zipped({{"clips/bell", "OggS ding dong"}});
  std::string flipped = whole;
  // One byte of the clip changes, "ding" to "king", and the archive keeps its length.
  flipped[flipped.find("ding")] = 'k';
  // A zip ends in a directory record of at least 22 bytes, so cutting off 30 takes that away. The
  // bomb is 17 << 20 spaces, which pack into very little.
  const std::pair<std::string, std::string> cases[] = {
      {"", "empty"},
      {"<html>Not found</html>", "not a zip"},
      {whole.substr(0, whole.size() - 30), "cut short"},
      {flipped, "damaged"},
      {Zipped({{"texts/bomb", std::string(17 << 20, ' ')}}), "too many bytes"},
      {Zip({{"readme", "hello"}}), "lacks manifest.json"},
      {Zipped({{"manifest.json", "[1"}}), "malformed"},
      {Zipped({{"manifest.json", R"({"format":2})"}}), "another version"},
      {Zipped({{"manifest.json", R"({"format":1,"sprites":{},"clips":{"bell":1}})"}}),
       "lacks clips/bell"},
  };
  for (const auto& [bytes, reason] : cases) {
    EXPECT_THAT([&] { Bundle::Open(bytes); }, ThrowsMessage<Fault>(HasSubstr(reason)));
  }
}

TEST_F(Bundles, AHostileSceneIsRefused) {
  // Puts the given fields on the single Link of a single object, which has index 0.
  const auto link = [](const std::string& fields) {
    return R"({"name":"A","components":[{"class":"Link","fields":)" + fields + "}]}";
  };
  std::string tower = R"({"name":"A"})";
  // Object i + 1 names object i as its parent, which makes a chain of 101 objects.
  for (int i = 0; i < 100; ++i) tower += fmt::format(R"(,{{"name":"A","parent":{}}})", i);

  // A reference is [object, component]: [-1,0] has no such object, [0,1] no such component, and
  // [0] names an object where a Link is needed. An object may not be its own parent, and 1e300
  // does not fit a float.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"name":"A","parent":0})", "leads nowhere"},
      {R"({"name":3})", "malformed"},
      {R"({"name":"A","components":[{"class":"Virus"}]})", "no class Virus"},
      {link(R"({"next":[-1,0]})"), "leads nowhere"},
      {link(R"({"next":[0,1]})"), "leads nowhere"},
      {link(R"({"next":[0]})"), "wrong kind"},
      {link(R"({"sprite":"../../etc/passwd"})"), "no bundle holds"},
      {link(R"({"length":1e300})"), "out of range"},
      {link(Repeated("[", 100'000)), "nested too deeply"},
      {tower, "nested too deeply"},
      {Repeated("0,", 50'000) + "0", "too long"},
  };
  for (const auto& [objects, reason] : cases) {
    // The text is placed inside the array's brackets, so a case can supply several objects, or
    // things that are none.
    const auto bundle = Bundle::Open(Zipped({{"scenes/S", R"({"objects":[)" + objects + "]}"}}));
    EXPECT_THAT([&] { library->Verify(*bundle, "S"); }, ThrowsMessage<Fault>(HasSubstr(reason)));
  }
  EXPECT_THROW(library->Verify(*Bundle::Open(Zipped({})), "S"), Fault);
}

}  // namespace
}  // namespace engine
