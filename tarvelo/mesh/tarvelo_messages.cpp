#include "tarvelo/mesh/tarvelo_messages.h"

#include "tarvelo/mesh/mesh_records.h"

namespace tarvelo {

const common::MessageTable& tarvelo_messages() {
  using common::MessageShows;
  constexpr MessageShows record = MessageShows::record_number;
  static const common::MessageTable table{
      "Record ### - ",
      {
          {message::kNodeNumberNotValid, "Record ### - Node Number NOT Valid!", record, false},
          {message::kMemberNotValid, "Record ### - Member NOT Valid!", record, false},
          {message::kViewNodeNotInFile, "Record ### - Node Number NOT in file!", record, true},
          {message::kNodeAlreadyInFile, "Record ### - Node Number ALREADY in file!", record, false},
          {message::kNodeNotInFile, "Record ### - Node Number NOT in file!", record, false},
          {message::kViewZeroLength, "Record ### - Member has ZERO length!", record, true},
          {message::kMemberAlreadyInFile, "Record ### - Member ALREADY in file!", record, false},
          {message::kZeroLength, "Record ### - Member has ZERO length!", record, false},
          {message::kTypeNotDescriptive, "Record ### - Member Type is NOT descriptive!", record,
           false},
          {message::kPointsDown, "Record ### - Vertical Member points in the -Y DIRECTION!", record,
           false},
          {message::kNewFile, " is a NEW file!", MessageShows::data_file_name, true},
          {message::kTooManyNodes, "Maximum number of nodes is: ", MessageShows::limit, true,
           kNodeLimit},
          {message::kTooManyMembers, "Maximum number of members is: ", MessageShows::limit, true,
           kMemberLimit},
      }};
  return table;
}

}  // namespace tarvelo
