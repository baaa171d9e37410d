#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Notes every sound that starts while it lives, across scenes and restarts.
class SoundLog {
 public:
  struct Entry {
    std::string clip;
    std::string source;  ///< The path of the object that played it.
    double time = 0;     ///< On the World's unscaled clock.
    float volume = 1;
    bool muted = false;
  };

  SoundLog();
  ~SoundLog();
  SoundLog(const SoundLog&) = delete;
  SoundLog& operator=(const SoundLog&) = delete;

  const std::vector<Entry>& Entries() const { return entries; }
  /// The names of the clips in the order they started, without those that started muted.
  std::vector<std::string> Heard() const;
  /// When a clip started, muted or not.
  std::vector<double> TimesOf(std::string_view clip) const;
  void Clear() { entries.clear(); }

 private:
  friend class SoundSource;

  static bool IsAnyOpen();
  static void Note(const Entry& entry);

  std::vector<Entry> entries;
};

}  // namespace engine
