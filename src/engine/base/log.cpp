/*
 * Hands each line to the newest LogRedirect or, when there is none, to stderr if its level is high
 * enough. Everything goes through one Journal, made on first use, whose mutex guards the readers,
 * the level and the console sink, which does no locking of its own.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Journal {
  Journal() { console.set_pattern("%^%l%$: %v"); }

  // A reader runs with this held, so it is recursive for readers that call back into the log on
  // the same thread.
  std::recursive_mutex mutex;
  spdlog::logger console{"latchkey", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  LogLevel consoleLevel = LogLevel::Error;
  std::vector<const LogRedirect::Reader*> readers;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  Journal& journal = TheJournal();
  const std::scoped_lock lock(journal.mutex);
  if (!journal.readers.empty()) {
    (*journal.readers.back())(level, message);
  } else if (level >= journal.consoleLevel) {
    // The level indexes the table, so kLevels must keep the order of LogLevel.
    journal.console.log(kLevels[static_cast<int>(level)], message);
  }
}

void SetConsoleLevel(LogLevel level) {
  const std::scoped_lock lock(TheJournal().mutex);
  TheJournal().consoleLevel = level;
}

LogRedirect::LogRedirect(Reader reader) : reader(std::move(reader)) {
  const std::scoped_lock lock(TheJournal().mutex);
  TheJournal().readers.push_back(&this->reader);
}

LogRedirect::~LogRedirect() {
  const std::scoped_lock lock(TheJournal().mutex);
  // Found by address rather than popped, so redirects may end in any order.
  std::erase(TheJournal().readers, &reader);
}

}  // namespace engine
