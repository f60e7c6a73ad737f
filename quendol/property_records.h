#pragma once

#include "common/file_layout.h"
#include "common/record_kind.h"
#include "common/record_list.h"

namespace quendol {

inline constexpr int kPropertyLimit = 64;

// The member-type property record: name, density, Young's and shear modulus, cross-section
// area, the two moments of inertia and the torsion constant.
const common::RecordKind& property_kind();

// Where the fields stand in a property file line: the record line itself, with a comma in
// column 10.
const common::FileLayout& property_file_layout();

// The fields the program reads itself; the others it only carries.
namespace property_field {
inline constexpr common::FieldTriple kName{common::FieldKind::text, 9, 1};
inline constexpr common::FieldTriple kYoungsModulus{common::FieldKind::real, 8, 19};
inline constexpr common::FieldTriple kArea{common::FieldKind::real, 10, 37};
}  // namespace property_field

inline constexpr int kCommaColumn = 10;

// The property records as the program holds them: a record list of the property kind.
struct PropertyRecords : common::RecordList {
  PropertyRecords() : common::RecordList(property_kind(), kPropertyLimit) {}
};

}  // namespace quendol
