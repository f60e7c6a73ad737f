#include "briskan/load_records.h"

#include <algorithm>
#include <array>

namespace briskan {
namespace {

using common::FieldKind;
using common::FieldTriple;

FieldTriple value(int column) {
  return FieldTriple{FieldKind::real, 11, column};
}

}  // namespace

const common::RecordKind& node_load_kind() {
  static const common::RecordKind kind{
      {node_load_field::kNode, value(9), value(21), value(33), value(45), value(57), value(69)},
      {"  Node       _____applied Forces______           _____applied Moments_____",
       " Number      x           y           z           x           y           z",
       "  ###   +#.####E+## +#.####E+## +#.####E+## +#.####E+## +#.####E+## +#.####E+##", " "}};
  return kind;
}

const common::RecordKind& member_load_kind() {
  static const common::RecordKind kind{
      {member_load_field::kBegin, member_load_field::kEnd, value(9), value(21),
       member_load_field::kDirection},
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
