#include "briskan/dropped_cases.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/joined_names.h"

namespace briskan {
namespace {

// The longest text the status line shows whole.
constexpr std::size_t kStatusWidth = 79;

// Ascending numbers as the user reads them: "2", "1 and 2", "3 to 5", "1, 3, 4 and 7": a run
// of three or more from its first to its last, two numbers each by itself.
std::string number_list(const std::vector<int>& numbers) {
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t last = i;
    while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
    if (last == i + 1) last = i;
    std::string run = std::to_string(numbers[i]);
    if (last > i) run += " to " + std::to_string(numbers[last]);
    runs.push_back(run);
    i = last + 1;
  }
  return platform::joined(runs);
}

// "case 3 is now 2" or "cases 3 to 4 are now 2 to 3".
std::string renumbering(const std::vector<int>& before, const std::vector<int>& after) {
  bool one = before.size() == 1;
  return (one ? "case " : "cases ") + number_list(before) + (one ? " is now " : " are now ") +
         number_list(after);
}

}  // namespace

std::string dropped_cases_notice(int case_count, const std::vector<int>& dropped) {
  if (dropped.empty()) return "";
  std::vector<int> before, after;
  int kept = 0;
  for (int number = 1; number <= case_count; ++number) {
    if (std::find(dropped.begin(), dropped.end(), number) != dropped.end()) continue;
    if (++kept == number) continue;
    before.push_back(number);
    after.push_back(kept);
  }
  bool one = dropped.size() == 1;
  std::string text = (one ? "Case " : "Cases ") + number_list(dropped) +
                     (one ? " had no loads and is not filed" : " had no loads and are not filed");
  std::string moved = before.empty() ? "" : "; " + renumbering(before, after);
  // Too long for the status line: the cases that moved say it all, since every other case
  // either kept its number or had no loads.
  if (text.size() + moved.size() > kStatusWidth) text = "Cases with no loads are not filed";
  return text + moved;
}

}  // namespace briskan
