#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/vocabulary.h"

namespace game {

/// Work that another thread hands to the main thread, which runs it at its next frame.
class MainThreadEventExecutor final : public Component {
 public:
  static inline Instance<MainThreadEventExecutor> instance;

  /// Makes the queue unless there is one. Call it on the main thread.
  static void Initialize();
  /// From any thread.
  static void Execute(std::function<void()> action);
  static bool IsMainThread() { return std::this_thread::get_id() == MainThread(); }

 private:
  void WhenCreated() override { instance.Claim(this); }
  void EachFrame() override;

  static std::thread::id& MainThread();

  struct Queue {
    std::mutex lock;
    std::vector<std::function<void()>> actions;
    std::atomic<bool> empty = true;
  };
  static Queue& Pending();
};

/// Runs `action` at once on the main thread, and from another thread at the main thread's next
/// frame: what an ad network reports touches the scene.
void OnMainThread(std::function<void()> action);

}  // namespace game
