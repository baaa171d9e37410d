#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// A question to the store, as the main thread sees it: it changes only between frames.
struct Transfer {
  enum class Status {
    Running,
    Succeeded,
    Failed,       ///< The store answered, but not with what was asked for.
    Unreachable,  ///< Nobody answered: the device counts as offline.
    Aborted,
  };

  bool Done() const { return status != Status::Running; }
  bool Succeeded() const { return status == Status::Succeeded; }
  void Abort() {
    if (!Done()) status = Status::Aborted;
  }

  Status status = Status::Running;
  float progress = 0;  ///< Reaches 1 only on success.
  std::string error;
  std::uint64_t size = 0;
  std::chrono::sys_seconds updated;
  std::string body;
};

/// Letting go of a request aborts it, so it ends with whoever asked.
using Request = std::shared_ptr<Transfer>;

/// Where stages, remote settings and messages are published.
class ContentStore {
 public:
  virtual ~ContentStore() = default;

  /// Why this store can never be used on this device, if that is so.
  virtual std::optional<std::string> CheckDependencies() const = 0;

  /// How the last request went; true until one has gone unanswered.
  virtual bool IsReachable() const = 0;

  /// Asks for an object's `size` and when it was `updated`.
  virtual Request Describe(std::string_view path) = 0;
  virtual std::string UrlOf(std::string_view path) const = 0;
  /// Asks for an object's `body`, and fails rather than take more than `maxBytes`.
  virtual Request Download(const std::string& url, std::size_t maxBytes) = 0;

  /// Brings the requests up to date.
  virtual void Update() = 0;
  /// Blocks until the next Update would leave no request running.
  virtual void WaitUntilIdle() = 0;
};

}  // namespace services
