// A record list's CSV reader and writer on any bytes: the first byte chooses the list. Whatever
// records the reader takes from the rest, the writer's CSV file reads back as the same
// records.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "briskan/briskan.h"
#include "briskan/load_records.h"
#include "exchange/cells.h"
#include "exchange/job_records.h"
#include "exchange/list_writing.h"
#include "tests/support/round_trip.h"

namespace {

using exchange::ExchangeList;

// Built at the first input: the record kinds are made from tables of their own files.
const std::array<const ExchangeList*, 6>& lists() {
  static const std::array<const ExchangeList*, 6> kLists = {
      &exchange::node_list(),      &exchange::member_list(),      &exchange::load_case_list(),
      &exchange::node_load_list(), &exchange::member_load_list(), &exchange::property_list()};
  return kLists;
}

// The records a reading gives: per case (0 for a list of no cases) its record list; for the
// load cases their numbers and members' weight settings.
struct Records {
  std::vector<std::pair<int, common::RecordList>> lists;
  std::vector<std::pair<int, int>> cases;
  bool operator==(const Records&) const = default;
};

Records records_of(const exchange::ReadList& read, common::MessageRoutine& messages) {
  Records records;
  const ExchangeList& list = *read.list;
  if (!list.kind) {
    for (const exchange::ListRecord& record : read.reading.records) {
      records.cases.emplace_back(record.load_case, record.members_weight);
    }
    return records;
  }
  for (int c = list.by_case ? 1 : 0; c <= (list.by_case ? briskan::kCaseLimit : 0); ++c) {
    common::RecordList& taken =
        records.lists.emplace_back(c, common::RecordList(*list.kind, list.limit)).second;
    exchange::fill_list(taken, read, c, messages);
  }
  return records;
}

std::string written(const ExchangeList& list, const Records& records) {
  exchange::ListWriter writer(list);
  for (const auto& [load_case, weight] : records.cases) {
    writer.row({std::to_string(load_case), exchange::weight_cell(weight)});
  }
  for (const auto& [load_case, taken] : records.lists) writer.records(taken, load_case);
  return writer.bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const ExchangeList& list = *lists()[data[0] % lists().size()];
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  test_support::StartedFrame started(briskan::briskan_traits());
  common::MessageRoutine& messages = started.frame().messages();

  exchange::ReadList first{&list, "LIST.csv", exchange::read_list(bytes, list, "LIST.csv")};
  if (!first.reading.refusals.empty()) return 0;
  Records taken = records_of(first, messages);
  std::string filed = written(list, taken);

  exchange::ReadList again{&list, "LIST.csv", exchange::read_list(filed, list, "LIST.csv")};
  if (!again.reading.refusals.empty()) test_support::fault("the written list is refused");
  if (records_of(again, messages) != taken) test_support::fault("the records read back differ");
  return 0;
}
