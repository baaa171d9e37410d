#pragma once

#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

namespace pack {

/// One map of a sound file: a sound, a part of its score or a layer of its recipe. Every read is
/// checked, and a mistake is blamed on its line.
class SoundSettings {
 public:
  struct Range {
    float low;
    float high;
  };

  SoundSettings(std::string file, const YAML::Node& map, const std::vector<std::string>& keys);

  bool Has(const std::string& key) const { return map[key].IsDefined(); }
  std::string Text(const std::string& key) const;
  bool Flag(const std::string& key) const;
  float Number(const std::string& key, Range range, float otherwise) const;
  /// One value or a list of them; none if the key is absent. A note's name stands for its hertz.
  std::vector<float> Numbers(const std::string& key, Range range) const;
  /// The place of the value among `names`.
  int Choice(const std::string& key, const std::vector<std::string>& names) const;
  std::vector<SoundSettings> List(const std::string& key,
                                  const std::vector<std::string>& keys) const;

  [[noreturn]] void Fail(const std::string& key, const std::string& message) const;

 private:
  std::string file;
  YAML::Node map;
};

}  // namespace pack
