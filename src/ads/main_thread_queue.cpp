#include "ads/main_thread_queue.h"

#include <exception>
#include <utility>

namespace game {

std::thread::id& MainThreadEventExecutor::MainThread() {
  static std::thread::id id;
  return id;
}

MainThreadEventExecutor::Queue& MainThreadEventExecutor::Pending() {
  static Queue queue;
  return queue;
}

void MainThreadEventExecutor::Initialize() {
  MainThread() = std::this_thread::get_id();
  if (instance) return;
  // A new run of the app: what an old one left behind has nobody to go to.
  {
    Queue& queue = Pending();
    const std::scoped_lock hold(queue.lock);
    queue.actions.clear();
    queue.empty = true;
  }
  const Ref<SceneObject> holder = TheWorld().AddRoot("MainThreadEventExecutor");
  holder->Add<MainThreadEventExecutor>();
  TheWorld().KeepAcrossLoads(*holder);
}

void MainThreadEventExecutor::Execute(std::function<void()> action) {
  Queue& queue = Pending();
  const std::scoped_lock hold(queue.lock);
  queue.actions.push_back(std::move(action));
  queue.empty = false;
}

void MainThreadEventExecutor::EachFrame() {
  Queue& queue = Pending();
  if (queue.empty) return;
  std::vector<std::function<void()>> batch;
  {
    const std::scoped_lock hold(queue.lock);
    batch = std::exchange(queue.actions, {});
    queue.empty = true;
  }
  // One that fails may have been a reward; the rest of the batch still runs.
  for (const auto& action : batch) {
    try {
      action();
    } catch (const std::exception& error) {
      LogError("a queued action failed: {}", error.what());
    }
  }
}

void OnMainThread(std::function<void()> action) {
  if (MainThreadEventExecutor::IsMainThread()) return action();
  MainThreadEventExecutor::Execute(std::move(action));
}

}  // namespace game
