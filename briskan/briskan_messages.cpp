#include "briskan/briskan_messages.h"

#include "briskan/load_records.h"

namespace briskan {

const common::MessageTable& briskan_messages() {
  using common::MessageShows;
  constexpr MessageShows record = MessageShows::record_number;
  static const common::MessageTable table{
      "Record ### - ",
      {
          {message::kNodeAlreadyInFile, "Record ### - Node Number ALREADY in file!", record, false},
          {message::kMemberAlreadyInFile, "Record ### - Member ALREADY in file!", record, false},
          {message::kNewFile, " is a NEW file!", MessageShows::data_file_name, true},
          {message::kTooManyNodeLoads,
           "FATAL Error! Maximum number of nodes is: ", MessageShows::limit, true, kNodeLoadLimit},
          {message::kTooManyMemberLoads, "FATAL Error! Maximum number of members is: ",
           MessageShows::limit, true, kMemberLoadLimit},
          {message::kNeedDirectionCode,
           "Record ### - NEED  XA, YA, ZA, XP, YP, ZP, XL, YL, or ZL !", record, false},
          {message::kMemberNotValid, "Record ### - Member NOT Valid!", record, false},
          {message::kNodeNumberNotValid, "Record ### - Node Number NOT Valid!", record, false},
      }};
  return table;
}

}  // namespace briskan
