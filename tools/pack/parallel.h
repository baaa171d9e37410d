#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace pack {

/// Works through the items on every core, and passes on whatever the work throws.
template <class Items, class Work>
void InParallel(Items& items, Work work) {
  std::atomic<size_t> next = 0;
  const auto worker = [&] {
    for (size_t i = next++; i < items.size(); i = next++) work(items[i]);
  };
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::future<void>> workers;
  while (workers.size() < std::min(cores, items.size())) {
    workers.push_back(std::async(std::launch::async, worker));
  }
  for (std::future<void>& running : workers) running.get();
}

}  // namespace pack
