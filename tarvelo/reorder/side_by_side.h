#pragma once

#include <functional>
#include <vector>

namespace tarvelo {

// Runs the tasks each on a thread of its own and returns when all have ended. Where no thread
// can be had, the rest run one after another here: what they do is the same either way, only
// slower.
void side_by_side(const std::vector<std::function<void()>>& tasks);

}  // namespace tarvelo
