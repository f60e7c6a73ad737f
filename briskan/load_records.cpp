#include "briskan/load_records.h"

#include <algorithm>
#include <array>

namespace briskan {
const common::RecordKind& node_load_kind() {
  static const common::RecordKind kind{
      {node_load_field::kNode, node_load_field::kValues[0], node_load_field::kValues[1],
       node_load_field::kValues[2], node_load_field::kValues[3], node_load_field::kValues[4],
       node_load_field::kValues[5]},
      {"  Node       _____applied Forces______           _____applied Moments_____",
       " Number      x           y           z           x           y           z",
       "  ###   +#.####E+## +#.####E+## +#.####E+## +#.####E+## +#.####E+## +#.####E+##", " "}};
  return kind;
}

const common::RecordKind& member_load_kind() {
  static const common::RecordKind kind{
      {member_load_field::kBegin, member_load_field::kEnd, member_load_field::kBeginIntensity,
       member_load_field::kEndIntensity, member_load_field::kDirection},
      {"Member         Linearly             XA,YA,ZA  A = Actual length",
       " Nodes     Distributed Load         XP,YP,ZP  P = Projected length",
       "beg-end     beg    -    end      or XL,YL,ZL  L = Local coordinates",
       "### ### +#.####E+## +#.####E+##        -- "}};
  return kind;
}

const common::FileLayout& node_load_file_layout() {
  static const common::FileLayout layout = common::joined_by_blanks(node_load_kind().fields);
  return layout;
}

const common::FileLayout& member_load_file_layout() {
  static const common::FileLayout layout = common::joined_by_blanks(member_load_kind().fields);
  return layout;
}

bool is_direction_code(std::string_view code) {
  static constexpr std::array<std::string_view, 9> kCodes = {"XA", "YA", "ZA", "XP", "YP",
                                                             "ZP", "XL", "YL", "ZL"};
  return std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end();
}

}  // namespace briskan
