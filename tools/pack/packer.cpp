/*
 * Packs the kit, the app and the stages into bundles and redoes only what has changed. A run
 * settles the stage keys, finds the stale stages, loads descriptions and media, packs those stages
 * in parallel and packs the app last, since it lists the stages that have bundles. Stamps under
 * the output folder record what each bundle was made from. Mistakes are gathered as Problems, and
 * a folder whose isWhole is false is not packed.
 */
#include "pack/packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/assets/bundle.h"
#include "engine/assets/content_layout.h"
#include "pack/parallel.h"
#include "pack/project/bundle_writer.h"
#include "pack/project/files.h"
#include "pack/project/folder.h"
#include "pack/project/media_cache.h"
#include "pack/scene/schema.h"
#include "pack/stage/stage.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::Bundle;
using engine::kStageParts;

std::string BundlePath(const Folder& stage, const engine::StagePart& part) {
  return fmt::format("{}/{}", engine::kStoreFolder, part.StorePath(stage.key));
}

// "cover/front" gives "cover". Text without a slash comes back whole, and a picture that is not
// text gives an empty name.
std::string PictureSheetOf(const Folder& stage) {
  const Value picture = stage.catalog.Section("picture");
  return picture.IsText() ? picture.AsText().substr(0, picture.AsText().find('/')) : "";
}

class Packer {
 public:
  Packer(const engine::Registry& classes, const PackOptions& options)
      : options(options),
        schema(classes),
        kit(Folder::Kind::Kit, kKitName, Layers("kit")),
        app(Folder::Kind::App, "app", Layers("app")) {
    // The app and the stages point at the kit's catalog inside this object, so a Packer must stay
    // where it was built.
    app.catalog.kit = &kit.catalog;
    FindStages();
  }

  PackResult Run() {
    // Comes before the early return below, so documents are refreshed even when no bundle is
    // stale.
    CopyDocuments();
    FindKeys();
    RemoveUnknownBundles();
    std::vector<Folder*> stale = StaleStages();
    // A matching stamp is not enough, as the bundle itself may have been deleted since.
    if (stale.empty() && IsCurrent(app, AppStamp()) && Exists(engine::kAppBundleFile))
      return result;

    Load(stale);
    // Everything builds on the kit, so when it is broken nothing is packed and only the problems
    // are reported.
    if (kit.isWhole) {
      InParallel(stale, [&](Folder* stage) { PackStage(*stage); });
      PackApp();
    }
    for (const Folder* folder : {&kit, &app}) result.problems.Add(folder->problems);
    // Stages that are not being packed keep their problems to themselves.
    for (const Folder* stage : stale) result.problems.Add(stage->problems);
    return result;
  }

 private:
  // The overlay comes last, and callers rely on that order.
  std::vector<std::string> Layers(const std::string& folder) const {
    std::vector<std::string> layers = {options.content + "/" + folder};
    if (!options.overlay.empty()) layers.push_back(options.overlay + "/" + folder);
    return layers;
  }

  void FindStages() {
    // With an overlay, stages are looked for in the overlay alone.
    const std::string root = Layers("stages").back();
    for (const fs::path path : FilesBelow(root)) {
      const std::string name = *path.begin();
      // Only a stage.yaml directly inside a stage's folder counts; other files and deeper ones are
      // passed over.
      if (path != fs::path(name) / "stage.yaml") continue;
      Folder& stage =
          stages.emplace_back(Folder::Kind::Stage, name, std::vector{root + "/" + name});
      stage.catalog.kit = &kit.catalog;
    }
  }

  /// The keys name what is in the store, so they are known before anything else is read.
  void FindKeys() {
    std::map<std::string, std::vector<Folder*>> byKey;
    for (Folder& stage : stages) {
      // The &= keeps a stage that was already broken from becoming whole again.
      stage.isWhole &=
          result.problems.Try([&] { stage.key = StageKey(stage.Label(), stage.catalog.name); });
      byKey[stage.key].push_back(&stage);
    }
    for (const auto& [key, sharing] : byKey) {
      if (sharing.size() < 2) continue;
      // Each stage that shares the key is refused and names another: of A, B and C, A names B,
      // while B and C name A.
      for (Folder* stage : sharing) {
        const Value label = stage->Label();
        const Folder* other = sharing[stage == sharing.front() ? 1 : 0];
        result.problems.Add(
            (label.IsNothing() ? stage->Origin() : label)
                .Error(fmt::format("the stage {} goes by '{}' as well", other->catalog.name, key)));
        stage->isWhole = false;
      }
    }
  }

  /// What an earlier pack left of a stage that has since gone or taken another key.
  void RemoveUnknownBundles() {
    const fs::path store = fs::path(options.out) / engine::kStoreFolder / "AssetBundles";
    std::error_code none;
    // With the error code, a store that does not exist yet is simply an empty loop.
    for (const auto& entry : fs::directory_iterator(store, none)) {
      const std::string name = entry.path().filename();
      // Compares with all stages, not just those asked for, so packing one stage leaves the
      // bundles of the others alone. The keys must be settled by now.
      if (std::ranges::none_of(stages, [&](const Folder& s) { return s.key == name; }))
        fs::remove_all(entry.path(), none);
    }
  }

  std::vector<Folder*> StaleStages() {
    // Holds folder names and keys, both to check the option and to suggest a near match.
    std::vector<std::string> names;
    std::vector<Folder*> stale;
    for (Folder& stage : stages) {
      names.push_back(stage.catalog.name);
      if (stage.key != stage.catalog.name) names.push_back(stage.key);
      // The option takes a stage by its folder or by its key.
      const bool wanted = options.stages.empty() ||
                          std::ranges::count(options.stages, stage.catalog.name) > 0 ||
                          std::ranges::count(options.stages, stage.key) > 0;
      // A stage is packed again if its stamp differs or any of its bundles is missing.
      if (wanted && !(IsCurrent(stage, StampOf(stage)) && IsPacked(stage))) stale.push_back(&stage);
    }
    for (const std::string& name : options.stages) {
      if (std::ranges::count(names, name) > 0) continue;
      result.problems.Add(fmt::format("no stage '{}'{}", name, DidYouMean(name, names)));
    }
    return stale;
  }

  /// The app's settings and the store's documents go along as they are.
  void CopyDocuments() {
    // Keyed by relative path, so an overlay's file replaces the app's file of the same path and
    // each is written once.
    std::map<std::string, std::string> sources;
    for (const std::string& layer : Layers("app")) {
      for (const std::string& path : FilesBelow(layer)) {
        if (path.ends_with(".json")) sources[path] = layer + "/" + path;
      }
    }
    for (const auto& [path, source] : sources) Write(path, ReadBytes(source));
  }

  /// Of a stage that is not to be packed, the select scene needs just the words and the picture.
  void Load(const std::vector<Folder*>& stale) {
    std::vector<Folder*> folders = {&kit, &app};
    for (Folder& stage : stages) folders.push_back(&stage);
    InParallel(folders, [&](Folder* folder) { folder->ReadDescriptions(schema.ClassNames()); });
    for (Folder& stage : stages) {
      if (std::ranges::count(stale, &stage) > 0) continue;
      std::erase_if(stage.media, [&](const Medium& medium) {
        // The check for an empty name matters: a stage without a picture also gives an empty sheet
        // name, which would match media that have no sheet.
        return medium.sheetName.empty() || medium.sheetName != PictureSheetOf(stage);
      });
    }

    // One flat list lets the parallel work spread over single media instead of whole folders. It
    // is built after the erasing above, which would move the media it points at.
    std::vector<Medium*> media;
    for (Folder* folder : folders) {
      for (Medium& medium : folder->media) media.push_back(&medium);
    }
    MediaCache cache(options.cache, options.content + "/kit/props");
    InParallel(media, [&](Medium* medium) { medium->Compile(cache); });
    for (Folder* folder : folders) folder->ShelveMedia();
  }

  void PackStage(Folder& folder) {
    if (!folder.isWhole) return;
    // Bundles are built in memory first. A stage with any problem returns before writing, so its
    // earlier bundles stay in place.
    std::array<BundleWriter, kStageParts.size()> bundles;
    folder.problems.Try([&] {
      const Stage stage = ReadStage(folder.catalog, folder.key, folder.Origin(), folder.problems);
      SceneContext context{schema, folder.catalog, folder.catalog.MakeGlobals(), stage.words};
      context.globals["stage"] = stage.facts;
      for (size_t i = 0; i < bundles.size(); ++i) {
        const std::string scene = kStageParts[i].SceneName(folder.key);
        bundles[i].AddScene(Bundle::kScenes, scene,
                            Compile(scene, stage.scenes[i], context, folder.problems));
      }
      for (const auto& [name, text] : stage.gameTexts) bundles[1].AddText(name, text);
    });
    if (folder.problems.Any()) return;
    for (size_t i = 0; i < bundles.size(); ++i)
      Write(BundlePath(folder, kStageParts[i]), bundles[i].Bytes());
    // Marked only after the writes, so a stage that failed is tried again next time.
    MarkCurrent(folder, StampOf(folder));
  }

  /// Stages cannot show without the kit's media, so a scene with a mistake is merely left out.
  void PackApp() {
    SceneContext context{schema, app.catalog, app.catalog.MakeGlobals()};
    // ListStages also adds the stage pictures to the app's sheets, so it must run before the
    // scenes below are compiled.
    context.globals["stages"] = ListStages();
    BundleWriter bundle;
    bundle.AddMedia(kit.catalog);
    for (const auto& [folder, shelf] : {std::pair{Bundle::kScenes, &Catalog::scenes},
                                        std::pair{Bundle::kResources, &Catalog::resources}}) {
      Definitions definitions = app.catalog.*shelf;
      // insert does not overwrite, so the app's definition wins over the kit's of the same name.
      definitions.insert((kit.catalog.*shelf).begin(), (kit.catalog.*shelf).end());
      for (const auto& [name, entry] : app.isWhole ? definitions : Definitions()) {
        // A resource is wrapped as the only child of a made-up record, so it can be compiled like
        // a scene.
        const Value description = folder == Bundle::kScenes
                                      ? entry.value
                                      : entry.key.Record({{"children", entry.key.Map({entry})}});
        // Fresh for each entry, so that one faulty scene does not keep the next out of the bundle.
        Problems problems;
        const CompiledScene scene = Compile(name, description, context, problems);
        if (!problems.Any()) bundle.AddScene(folder, name, scene);
        app.problems.Add(problems);
      }
    }
    Write(std::string(engine::kAppBundleFile), bundle.Bytes());
    // After a problem an empty stamp is stored. It cannot match a real one, which starts with the
    // program's stamp, so the app is packed again next time.
    MarkCurrent(app, app.problems.Any() || kit.problems.Any() ? "" : AppStamp());
  }

  /// Each stage's picture joins the app's sheets, under the stage's name.
  Value ListStages() {
    // Sorts by the listing's order; stages with equal numbers stay in the order in which they were
    // found.
    std::multimap<double, Value> byOrder;
    for (const Folder& stage : stages) {
      // Having bundles on disk is what counts, so a stage packed by an earlier run is listed too.
      if (!stage.isWhole || !IsPacked(stage)) continue;
      Problems reportedWithTheStage;
      reportedWithTheStage.Try([&] {
        const Value listing = ListStage(stage.catalog, stage.key, stage.Origin());
        const Artwork picture = stage.catalog.GetSprite(listing["picture"], nullptr);
        const std::string& name = stage.catalog.name;
        // The new sheet holds just the one element, under the stage's folder name.
        app.catalog.sheets[name] = {
            {.elements = {*picture.element}}, name, app.catalog.name, picture.sheet->file};
        // For a stage "cellar", a picture element with the id "front" is now found as
        // "cellar/front".
        const Value moved = listing["picture"].Text(name + "/" + picture.element->id);
        byOrder.emplace(listing["order"].AsNumber(),
                        listing.Record({{"<<", listing}, {"picture", moved}}));
      });
    }
    std::vector<Value> listings;
    for (const auto& [order, listing] : byOrder) listings.push_back(listing);
    return Value().List(listings);
  }

  // Stage jobs call this at the same time, so only storing the outline takes the lock and the
  // compiling does not. The outline is kept even when the scene has problems.
  CompiledScene Compile(const std::string& name, const Value& description,
                        const SceneContext& context, Problems& problems) {
    CompiledScene scene = CompileScene(description, context, problems);
    const std::lock_guard lock(resultLock);
    result.outlines[name] = scene.outline;
    return scene;
  }

  // The kit's stamp is part of each folder's, so a change in the kit makes the app and all stages
  // stale.
  std::string StampOf(const Folder& folder) const {
    return options.programStamp + kit.Stamp() + folder.Stamp();
  }

  // Includes the stages that have bundles, so packing or losing a stage makes the app stale. The
  // value can therefore differ before and after the stages are packed.
  std::string AppStamp() const {
    std::string stamp = StampOf(app);
    for (const Folder& stage : stages) {
      if (IsPacked(stage)) stamp += stage.catalog.name + stage.Stamp();
    }
    return stamp;
  }

  std::string StampFile(const Folder& folder) const {
    return options.out + "/.stamps/" + folder.catalog.name;
  }

  bool IsCurrent(const Folder& folder, const std::string& stamp) const {
    return !options.rebuild && ReadBytes(StampFile(folder)) == stamp;
  }

  void MarkCurrent(const Folder& folder, const std::string& stamp) const {
    // Goes around Write, so stamps are not counted among the written files.
    WriteIfChanged(StampFile(folder), stamp);
  }

  bool Exists(std::string_view path) const { return fs::exists(fs::path(options.out) / path); }

  bool IsPacked(const Folder& stage) const {
    return std::ranges::all_of(kStageParts,
                               [&](const auto& part) { return Exists(BundlePath(stage, part)); });
  }

  void Write(const std::string& path, const std::string& bytes) {
    // A file whose bytes are unchanged is not reported as written.
    if (!WriteIfChanged(options.out + "/" + path, bytes)) return;
    const std::lock_guard lock(resultLock);
    result.written.push_back(path);
  }

  // Declared first because Layers reads it while the kit and the app are being constructed.
  const PackOptions& options;
  const Schema schema;
  Folder kit, app;
  // Filled by the constructor and not resized afterwards, because lists of stale or clashing
  // stages hold pointers into it.
  std::vector<Folder> stages;
  // Guards the outlines and the written paths, which parallel stage jobs add to. The result's
  // problems are touched only by the thread that calls Run.
  std::mutex resultLock;
  PackResult result;
};

}  // namespace

PackResult Pack(const engine::Registry& classes, const PackOptions& options) {
  // A packer gathers its result as it goes, so each pack gets a new one.
  return Packer(classes, options).Run();
}

}  // namespace pack
