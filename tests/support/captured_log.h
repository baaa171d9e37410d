#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace support {

/// Collects the log while it lives, and fails the test for each error that nobody has taken.
class CapturedLog {
 public:
  ~CapturedLog() {
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged error: " << error;
  }

  std::vector<std::string> TakeErrors() {
    const std::scoped_lock lock(mutex);
    return std::exchange(errors, {});
  }

  /// The info lines and warnings so far.
  std::vector<std::string> Lines() const {
    const std::scoped_lock lock(mutex);
    return lines;
  }

 private:
  mutable std::mutex mutex;
  std::vector<std::string> errors;
  std::vector<std::string> lines;
  engine::LogRedirect redirect{[this](engine::LogLevel level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    (level == engine::LogLevel::Error ? errors : lines).emplace_back(message);
  }};
};

}  // namespace support
