#include "tarvelo/mesh_file.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "common/data_file_input.h"
#include "common/data_file_output.h"
#include "common/file_record.h"
#include "common/number_text.h"
#include "tarvelo/steps.h"
#include "tarvelo/tarvelo_messages.h"

namespace tarvelo {
namespace {

class MeshReader {
 public:
  MeshReader(common::ProgramFrame& frame, platform::InputChannel& file)
      : frame_(frame), file_(file) {}
  MeshReader(const MeshReader&) = delete;
  MeshReader& operator=(const MeshReader&) = delete;

  int count(int step) { return common::read_data_count(frame_.errors(), file_, step); }
  std::optional<int> count_if_any(int step) {
    return common::read_data_count_if_any(frame_.errors(), file_, step);
  }

  // Message 15 or 16 when the count is above the limit.
  void check_limit(int given, int limit, int message) {
    if (given > limit) frame_.messages().status_line(message);
  }

  // Records 1 to count of one kind, each from its own line, the count following them. The
  // lines after them are blank, so that no record of an earlier reading stays behind them.
  // The file line of each record goes into file_lines, when given.
  void records(std::vector<common::RecordLine>& lines, int& count, int given, int limit,
               const common::RecordKind& kind, std::string_view kind_name,
               const common::FileLayout& layout, int step, std::vector<int>* file_lines) {
    common::clear_line_array(lines);
    count = 0;
    for (int n = 1; n <= std::min(given, limit); ++n) {
      std::string line = common::read_data_line(frame_.errors(), file_, step);
      if (file_lines) file_lines->push_back(file_.lines_read());
      lines[static_cast<std::size_t>(n)] = common::record_from_items(
          common::record_items(line, layout), kind.fields, kind_name, n, frame_.messages());
      count = n;
    }
  }

  // Records beyond the limit are passed over, so that what follows is read from its own line.
  void pass_over(int given, int limit, int step) {
    for (int n = limit + 1; n <= given; ++n) common::read_data_line(frame_.errors(), file_, step);
  }

 private:
  common::ProgramFrame& frame_;
  common::CountedInput file_;
};

}  // namespace

void read_mesh_file(common::ProgramFrame& frame, MeshRecords& mesh, MeshFileLines* lines) {
  std::unique_ptr<platform::InputChannel> file = common::open_data_file(frame, step::kOpenMeshFile);
  MeshReader reader(frame, *file);

  int nodes = reader.count(step::kReadNodeCount);
  reader.check_limit(nodes, kNodeLimit, message::kTooManyNodes);
  reader.records(mesh.node_lines, mesh.node_count, nodes, kNodeLimit, node_kind(), "Node",
                 node_file_layout(), step::kReadNode, lines ? &lines->nodes : nullptr);
  if (nodes < 0) return;
  reader.pass_over(nodes, kNodeLimit, step::kReadNode);

  // Members filed without nodes are read back, as the program wrote them, when the file goes
  // on after its node count of 0.
  std::optional<int> given = nodes > 0 ? reader.count(step::kReadMemberCount)
                                       : reader.count_if_any(step::kReadMemberCount);
  if (!given) return;
  int members = *given;
  reader.check_limit(members, kMemberLimit, message::kTooManyMembers);
  reader.records(mesh.member_lines, mesh.member_count, members, kMemberLimit, member_kind(),
                 "Member", member_file_layout(), step::kReadMember,
                 lines ? &lines->members : nullptr);
}

void write_mesh_file(common::ProgramFrame& frame, const MeshRecords& mesh,
                     const NodeList& write_order) {
  common::write_data_file(
      frame, {step::kCreateMeshFile, step::kWriteMeshFile, step::kCloseMeshFile},
      [&](common::DataFileOutput& file) {
        file.line(common::plain_print(mesh.node_count));
        for (int c = 1; c <= mesh.node_count; ++c) {
          std::size_t n = static_cast<std::size_t>(write_order.at(static_cast<std::size_t>(c)));
          file.line(mesh_file_line(mesh.node_lines.at(n), node_kind()));
        }
        file.line(common::plain_print(mesh.member_count));
        for (int m = 1; m <= mesh.member_count; ++m) {
          file.line(mesh_file_line(mesh.member_lines[static_cast<std::size_t>(m)], member_kind()));
        }
      });
}

}  // namespace tarvelo
