#pragma once

#include "common/data_file_reader.h"
#include "common/record_kind.h"

namespace quendol {

inline constexpr int kPropertyLimit = 64;

// The member-type property record: name, density, Young's and shear modulus, cross-section
// area, the two moments of inertia and the torsion constant.
const common::RecordKind& property_kind();

// Where the fields stand in a property file line: the record line itself, with a comma in
// column 10.
const common::FileLayout& property_file_layout();

inline constexpr int kNameColumn = 1, kNameWidth = 9;
inline constexpr int kYoungsModulusColumn = 19, kYoungsModulusWidth = 8;
inline constexpr int kAreaColumn = 37, kAreaWidth = 10;
inline constexpr int kCommaColumn = 10;

}  // namespace quendol
