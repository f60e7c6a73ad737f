#pragma once

#include <array>
#include <string_view>

#include "common/file_layout.h"
#include "common/record_kind.h"

namespace briskan {

inline constexpr int kCaseLimit = 8;
inline constexpr int kNodeLoadLimit = 128;
inline constexpr int kMemberLoadLimit = 128;

// The fields the program reads itself; the others it only carries.
namespace node_load_field {
inline constexpr common::FieldTriple kNode{common::FieldKind::whole, 3, 3, true};
// The forces in x, y and z, then the moments about x, y and z.
inline constexpr std::array<common::FieldTriple, 6> kValues{{
    {common::FieldKind::real, 11, 9},
    {common::FieldKind::real, 11, 21},
    {common::FieldKind::real, 11, 33},
    {common::FieldKind::real, 11, 45},
    {common::FieldKind::real, 11, 57},
    {common::FieldKind::real, 11, 69},
}};
}  // namespace node_load_field

namespace member_load_field {
inline constexpr common::FieldTriple kBegin{common::FieldKind::whole, 3, 1, true};
inline constexpr common::FieldTriple kEnd{common::FieldKind::whole, 3, 5, true};
inline constexpr common::FieldTriple kBeginIntensity{common::FieldKind::real, 11, 9};
inline constexpr common::FieldTriple kEndIntensity{common::FieldKind::real, 11, 21};
inline constexpr common::FieldTriple kDirection{common::FieldKind::code, 2, 40};
}  // namespace member_load_field

// A node load: the node, the forces in x, y and z and the moments about x, y and z.
const common::RecordKind& node_load_kind();
// A member load: beginning and end node, the intensity at each, and the direction code.
const common::RecordKind& member_load_kind();

// Where the fields stand in a load file line: the fields of the record line, each as wide as
// there, joined by single blanks.
const common::FileLayout& node_load_file_layout();
const common::FileLayout& member_load_file_layout();

// XA, YA, ZA (per actual length), XP, YP, ZP (per projected length), XL, YL, ZL (local axes).
bool is_direction_code(std::string_view code);

}  // namespace briskan
