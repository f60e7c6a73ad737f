#pragma once

#include <string>
#include <vector>

namespace briskan {

// What a save that dropped cases without loads says on the status line, from the number
// of cases before it and the numbers, as they were, of the cases it dropped: "Case 2 had no
// loads and is not filed; cases 3 and 4 are now 2 and 3". Empty when none was dropped.
std::string dropped_cases_notice(int case_count, const std::vector<int>& dropped);

}  // namespace briskan
