#include "tarvelo/mesh/mesh_file.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <optional>

#include "common/reading/data_file_lines.h"
#include "common/reading/free_format_items.h"
#include "common/reading/line_fit.h"
#include "common/reading/line_items.h"
#include "common/reading/records_from_items.h"
#include "common/text/number_text.h"
#include "common/writing/data_file_output.h"
#include "tarvelo/mesh/steps.h"
#include "tarvelo/mesh/tarvelo_messages.h"

namespace tarvelo {
namespace {

class MeshReader {
 public:
  MeshReader(common::ProgramFrame& frame, platform::InputChannel& file)
      : frame_(frame), file_(file), fit_(frame.messages()) {}
  MeshReader(const MeshReader&) = delete;
  MeshReader& operator=(const MeshReader&) = delete;

  // The count on the next line that holds anything, which must hold nothing else (what names
  // it: "the node count"); none when the file ends first and may end there.
  std::optional<int> count(int step, std::string_view what, bool may_end) {
    std::string_view line;
    do {
      if (may_end && file_.at_end()) return std::nullopt;
      line = common::read_data_line(frame_.errors(), file_, step);
    } while (common::is_blank_line(line));
    common::FreeFormatItems items(line);
    int count = common::count_item(frame_.errors(), items.number_item(), step);
    if (items.has_items()) fit_.refuse(file_.lines_read(), "holds more than " + std::string(what));
    return count;
  }

  // Message 15 or 16 when the count is above the limit.
  void check_limit(int given, int limit, int message) {
    if (given > limit) frame_.messages().status_line(message);
  }

  // The given number of records, up to the list's limit, each from its own line, the count
  // following them. The lines after them are blank, so that no record of an earlier reading
  // stays behind them. The file line of each record goes into file_lines, when given.
  void records(common::RecordList& records, int given, std::string_view kind_name,
               const common::FileLayout& layout, int step, std::vector<int>* file_lines) {
    records.clear();
    while (records.count() < std::min(given, records.limit())) {
      std::string_view line = common::read_data_line(frame_.errors(), file_, step);
      check_record_line(line, layout, kind_name, records.count() + 1);
      if (file_lines) file_lines->push_back(file_.lines_read());
      common::line_items(line, layout, items_);
      common::add_record(records, items_.items, kind_name, frame_.messages());
    }
  }

  // Records beyond the limit are passed over, so that what follows is read from its own line.
  void pass_over(int given, int limit, int step) {
    for (int n = limit + 1; n <= given; ++n) common::read_data_line(frame_.errors(), file_, step);
  }

  // The file ends with the last member the count gives (see LineFit::past_the_records).
  void end(int step) {
    while (!file_.at_end()) {
      if (common::is_blank_line(common::read_data_line(frame_.errors(), file_, step))) continue;
      fit_.past_the_records(file_.lines_read());
      return;
    }
  }

 private:
  // A line where a record belongs holds no count as the program writes one, with its trailing
  // blank. One that an editor may have cut from a record is taken as one in doubt: a blank line
  // shorter than the program writes a blank record, or one that reads like a count.
  void check_record_line(std::string_view line, const common::FileLayout& layout,
                         std::string_view kind_name, int number) {
    int at = file_.lines_read();
    if (common::is_blank_line(line) && line.size() < layout.line_length()) {
      fit_.took_in_doubt(at, "is empty", kind_name, number);
    } else if (common::is_count_line(line)) {
      if (line.back() == ' ') {
        fit_.refuse(at, common::in_place_of("holds a count", kind_name, number));
      }
      fit_.took_in_doubt(at, "holds a count", kind_name, number);
    }
  }

  common::ProgramFrame& frame_;
  common::CountedInput file_;
  common::LineFit fit_;
  common::RecordItems items_;
};

}  // namespace

void read_mesh_file(common::ProgramFrame& frame, MeshRecords& mesh, MeshFileLines* lines) {
  std::unique_ptr<platform::InputChannel> file = common::open_data_file(frame, step::kOpenMeshFile);
  MeshReader reader(frame, *file);

  int nodes = *reader.count(step::kReadNodeCount, "the node count", false);
  reader.check_limit(nodes, mesh.nodes.limit(), message::kTooManyNodes);
  reader.records(mesh.nodes, nodes, "Node", node_file_layout(), step::kReadNode,
                 lines ? &lines->nodes : nullptr);
  if (nodes < 0) return;
  reader.pass_over(nodes, mesh.nodes.limit(), step::kReadNode);

  // Members filed without nodes are read back, as the program wrote them, when the file goes
  // on after its node count of 0.
  std::optional<int> given = reader.count(step::kReadMemberCount, "the member count", nodes == 0);
  if (!given) return;
  int members = *given;
  reader.check_limit(members, mesh.members.limit(), message::kTooManyMembers);
  reader.records(mesh.members, members, "Member", member_file_layout(), step::kReadMember,
                 lines ? &lines->members : nullptr);
  if (members >= 0 && members <= mesh.members.limit()) reader.end(step::kReadMember);
}

void write_mesh_file(common::ProgramFrame& frame, const MeshRecords& mesh,
                     const NodeList& write_order) {
  // Any other order would file some node line twice and lose another.
  assert(is_reordering(write_order, mesh.nodes.count()));
  common::write_data_file(
      frame, {step::kCreateMeshFile, step::kWriteMeshFile, step::kCloseMeshFile},
      [&](common::DataFileOutput& file) {
        // Two count lines of at most 8 bytes, and the record lines.
        file.reserve(16 + common::file_lines_size(mesh.nodes, node_file_layout()) +
                     common::file_lines_size(mesh.members, member_file_layout()));
        file.line(common::plain_print(mesh.nodes.count()));
        for (int place = 1; place <= mesh.nodes.count(); ++place) {
          const common::RecordLine& node = mesh.nodes.record(write_order.at(place));
          file.joined_fields(node, mesh.nodes.kind().fields);
        }
        file.line(common::plain_print(mesh.members.count()));
        file.joined_records(mesh.members);
      });
}

}  // namespace tarvelo
