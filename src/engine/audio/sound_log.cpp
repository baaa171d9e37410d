/*
 * Keeps a list of the logs that are alive and copies each noted sound into all of them, so
 * overlapping logs each hold what started in their own lifetime.
 */
#include "engine/audio/sound_log.h"

namespace engine {
namespace {

/// Not a Static: a log goes on listening when the app restarts.
std::vector<SoundLog*> openLogs;

}  // namespace

SoundLog::SoundLog() { openLogs.push_back(this); }
// The list holds bare pointers, so a log must leave it before it dies.
SoundLog::~SoundLog() { std::erase(openLogs, this); }

std::vector<std::string> SoundLog::Heard() const {
  std::vector<std::string> clips;
  for (const Entry& entry : entries) {
    if (!entry.muted) clips.push_back(entry.clip);
  }
  return clips;
}

std::vector<double> SoundLog::TimesOf(std::string_view clip) const {
  std::vector<double> times;
  for (const Entry& entry : entries) {
    if (entry.clip == clip) times.push_back(entry.time);
  }
  return times;
}

bool SoundLog::IsAnyOpen() { return !openLogs.empty(); }

void SoundLog::Note(const Entry& entry) {
  for (SoundLog* log : openLogs) log->entries.push_back(entry);
}

}  // namespace engine
