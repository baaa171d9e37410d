#pragma once

#include <set>
#include <string>
#include <vector>

#include "pack/problems.h"
#include "pack/project/catalog.h"

namespace pack {

class MediaCache;

/// A file that is compiled to a sheet or to sounds.
struct Medium {
  std::string file;
  /// Empty for sounds.
  std::string sheetName;
  /// Which of the folder's layers it is in.
  std::string layer;

  Sheet sheet;
  std::vector<CompiledSound> sounds;
  Problems problems;

  void Compile(MediaCache& cache);
};

/// The kit, the app or one stage, on its way from files to a catalog.
class Folder {
 public:
  enum class Kind { Kit, App, Stage };

  /// What a later layer defines replaces what an earlier one does.
  Folder(Kind kind, std::string name, std::vector<std::string> layers);

  /// Changes whenever one of its sources does.
  const std::string& Stamp() const { return stamp; }
  /// What a stage's omissions are blamed on.
  Value Origin() const { return Value::Place(layers.back() + "/stage.yaml", 1); }

  /// A stage's `label`, read ahead of the rest.
  Value Label() const;
  void ReadDescriptions(const std::set<std::string>& classes);
  /// Enters the media into the catalog, once they are compiled.
  void ShelveMedia();

  Catalog catalog;
  /// What a stage goes by once packed; its folder's name until the packer has read its label.
  std::string key;
  std::vector<Medium> media;
  Problems problems;
  /// False when a file could not be read at all, and scenes would only report the gaps.
  bool isWhole = true;

 private:
  struct Description {
    std::string file;
    std::string layer;
    /// For a file that describes one view.
    std::string view;
  };

  void Classify(const std::string& layer, const std::string& path);
  void ReadSection(const Entry& section, const std::string& layer);
  void ReadStageSection(const Entry& section, const std::string& layer);
  void Claim(std::string_view what, const Value& name, const std::string& layer);

  Kind kind;
  std::vector<std::string> layers;
  std::vector<Description> descriptions;
  std::string stamp;
  /// Where each name was first defined, by layer, kind of thing and name.
  std::map<std::string, std::string> claims;
};

}  // namespace pack
