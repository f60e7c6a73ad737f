/*
 * Keeps the property fields in one list that serves both the record kind and the file layout, so
 * their columns agree.
 */
#include "quendol/property_records.h"

namespace quendol {
namespace {

using common::FieldKind;
using common::FieldTriple;

// A triple is kind, width and first column: {real, 7, 11} covers columns 11 to 17, under ###.###
// in the picture line below. Column 10 belongs to no field, which leaves it free for the comma.
const std::vector<FieldTriple> kFields = {
    property_field::kName,     {FieldKind::real, 7, 11},  property_field::kYoungsModulus,
    {FieldKind::real, 8, 28},  property_field::kArea,     {FieldKind::real, 10, 48},
    {FieldKind::real, 10, 59}, {FieldKind::real, 10, 70},
};

}  // namespace

const common::RecordKind& property_kind() {
  static const common::RecordKind kind{
      kFields,
      {" Member   Density  Young's   Shear   Xsection     Iyy        Izz      Torsion",
       "  Type             Modulus  Modulus   Area                            Constant",
       "--------- ###.### #.##E+## #.##E+## #.####E+## #.####E+## #.####E+## #.####E+##", " "}};
  return kind;
}

const common::FileLayout& property_file_layout() {
  static const common::FileLayout layout{kFields, kCommaColumn};
  return layout;
}

}  // namespace quendol
