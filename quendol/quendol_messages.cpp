#include "quendol/quendol_messages.h"

#include "quendol/property_records.h"

namespace quendol {

const common::MessageTable& quendol_messages() {
  using common::MessageShows;
  static const common::MessageTable table{
      "Record ## - ",
      {
          {message::kTypeAlreadyInFile, "Record ## - Member Type ALREADY in file!",
           MessageShows::record_number, false},
          {message::kTypeNotDescriptive, "Record ## - Member Type is NOT descriptive!",
           MessageShows::record_number, false},
          {message::kYoungsModulusNotDefined, "Record ## - Young's Modulus is NOT defined!",
           MessageShows::record_number, false},
          {message::kAreaNotDefined, "Record ## - Cross Sectional Area is NOT defined!",
           MessageShows::record_number, false},
          {message::kNewFile, " is a NEW file!", MessageShows::data_file_name, true},
          {message::kTooManyTypes, "Maximum nuber of member type entries is: ", MessageShows::limit,
           true, kPropertyLimit},
      }};
  return table;
}

}  // namespace quendol
