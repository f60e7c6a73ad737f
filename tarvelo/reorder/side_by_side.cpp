#include "tarvelo/reorder/side_by_side.h"

#include <system_error>
#include <thread>

namespace tarvelo {

void side_by_side(const std::vector<std::function<void()>>& tasks) {
  std::vector<std::thread> threads;
  std::size_t started = 0;
  // The first task runs here, the others beside it.
  for (std::size_t t = 1; t < tasks.size(); ++t) {
    try {
      threads.emplace_back(tasks[t]);
    } catch (const std::system_error&) {
      break;
    }
    started = t;
  }
  if (!tasks.empty()) tasks.front()();
  for (std::size_t t = started + 1; t < tasks.size(); ++t) tasks[t]();
  for (std::thread& thread : threads) thread.join();
}

}  // namespace tarvelo
