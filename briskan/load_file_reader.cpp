#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "briskan/briskan_messages.h"
#include "briskan/load_file.h"
#include "briskan/steps.h"
#include "common/control.h"
#include "common/reading/data_file_lines.h"
#include "common/reading/item_stream.h"
#include "common/reading/records_from_items.h"
#include "common/text/number_reading.h"

namespace briskan {
namespace {

// The load file's items, under the error handler. A file that cannot be a load file is
// refused with a held notice that names it, and the program ends before anything is kept.
class LoadFileReader {
 public:
  LoadFileReader(common::ProgramFrame& frame, platform::InputChannel& file)
      : frame_(frame), items_(frame.errors(), frame.messages(), file) {}

  // A whole number that a 16-bit field can hold: a count or a setting, without which the
  // rest of the file cannot be placed. A value of a record that is no number reads as 0.
  int whole(int step) {
    std::optional<double> number = common::number_in(items_.number_item(step));
    if (!number) refuse_missing_number();
    double value = common::round_half_even(number.value_or(0));
    return static_cast<int>(std::clamp(value, -32768.0, 32767.0));
  }

  int case_count() {
    int count = whole(step::kReadCaseCount);
    if (count < 1 || count > kCaseLimit) {
      refuse(std::to_string(count) + " load cases (1 to 8 can be) in " + file_name());
    }
    items_.end_group("the number of load cases");
    return count;
  }

  // A case's header: the node-load and member-load counts, and the members' weight setting.
  struct CaseHeader {
    int nodes, members, members_weight;
  };
  CaseHeader case_header(int load_case) {
    CaseHeader header{};
    header.nodes = whole(step::kReadCaseHeader);
    header.members = whole(step::kReadCaseHeader);
    header.members_weight = whole(step::kReadCaseHeader);
    items_.end_group("case " + std::to_string(load_case) + "'s header");
    return header;
  }

  // The file ends with the last case's records.
  void end() { items_.end_of_records(step::kReadMemberLoad); }

  // The given number of records into an empty list, the count following them. The file line
  // each record begins on goes into file_lines, when given.
  void records(common::RecordList& records, int given, const std::string& kind_name,
               const common::FileLayout& layout, int step, std::vector<int>* file_lines) {
    common::read_records(items_, records, given, layout, step, kind_name, frame_.messages(),
                         file_lines);
  }

  // Message 6 or 7, then the end: a case with more loads than a case can hold.
  void check_limit(int given, int limit, int message) {
    if (given <= limit) return;
    frame_.messages().status_line(message);
    throw common::EndProgram{};
  }

 private:
  const std::string& file_name() const { return frame_.data_file_name(); }

  void refuse_missing_number() {
    refuse("No number in line " + std::to_string(items_.line_number()) +
           " where one belongs: " + file_name());
  }

  [[noreturn]] void refuse(const std::string& notice) {
    common::refuse_data_file(frame_.messages(), notice, items_.line_number());
  }

  common::ProgramFrame& frame_;
  common::ItemStream items_;
};

}  // namespace

void read_load_file(common::ProgramFrame& frame, LoadCaseSet& cases, LoadFileLines* lines) {
  cases.clear();
  std::unique_ptr<platform::InputChannel> file = common::open_data_file(frame, step::kOpenLoadFile);
  LoadFileReader reader(frame, *file);
  cases.set_case_count(reader.case_count());
  for (int c = 1; c <= cases.case_count(); ++c) {
    LoadCase& load_case = cases.slot(c);
    auto [nodes, members, members_weight] = reader.case_header(c);
    load_case.members_weight = members_weight;
    reader.check_limit(nodes, kNodeLoadLimit, message::kTooManyNodeLoads);
    reader.check_limit(members, kMemberLoadLimit, message::kTooManyMemberLoads);
    // A notice of a value changed to fit names the case: every case has a node load 1.
    std::string in_case = case_words(c);
    std::size_t slot = static_cast<std::size_t>(c - 1);
    reader.records(load_case.node_loads, nodes, in_case + "node load", node_load_file_layout(),
                   step::kReadNodeLoad, lines ? &lines->node_loads[slot] : nullptr);
    reader.records(load_case.member_loads, members, in_case + "member load",
                   member_load_file_layout(), step::kReadMemberLoad,
                   lines ? &lines->member_loads[slot] : nullptr);
  }
  reader.end();
  cases.make_current(1);
}

}  // namespace briskan
