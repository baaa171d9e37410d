#pragma once

#include <chrono>
#include <string>

namespace app {

/// How to start the app. What is left empty gets its default from Complete.
struct Options {
  std::string language;  ///< jp, en, ko, cn, tw or a locale.
  std::string soloStage;
  bool noAds = false;
  bool debug = false;

  /// What latchkey-pack wrote.
  std::string contentFolder;
  /// Where stages are downloaded from; by default the store in the content folder.
  std::string store;
  std::chrono::milliseconds storePatience{8000};
  std::string dataFolder;
  std::string cacheFolder;

  /// For authors and tests: any scene in place of the entry. A stage's scene needs no download.
  std::string firstScene;
  /// For the renderer's authors: slow.
  bool checkDrawing = false;
};

/// Fills in the system's language, the XDG folders and the content that came with this program. A
/// debug run gets folders of its own inside those, because its tools wipe the save.
Options Complete(Options options);

/// The packed content beside this program, in a build folder or where it is installed.
std::string ShippedContentFolder();

}  // namespace app
