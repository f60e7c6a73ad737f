#include "analysis/job_model.h"

#include <map>
#include <string_view>
#include <utility>

#include "briskan/load_records.h"
#include "common/record_line.h"
#include "common/text/number_reading.h"
#include "quendol/property_records.h"
#include "tarvelo/mesh/mesh_records.h"

namespace analysis {
namespace {

int whole(const common::RecordLine& line, const common::FieldTriple& field) {
  return static_cast<int>(common::round_half_even(common::field_number(line, field)));
}

double value(const common::RecordLine& line, const common::RecordKind& kind, int field) {
  return common::field_number(line, kind.fields[static_cast<std::size_t>(field)]);
}

Section section_of(const common::RecordLine& property) {
  const common::RecordKind& kind = quendol::property_kind();
  return Section{value(property, kind, 1), value(property, kind, 2), value(property, kind, 3),
                 value(property, kind, 4), value(property, kind, 5), value(property, kind, 6),
                 value(property, kind, 7)};
}

std::map<int, int> node_indices(const FrameModel& model) {
  std::map<int, int> indices;
  for (std::size_t n = 0; n < model.nodes.size(); ++n) {
    indices.emplace(model.nodes[n].number, static_cast<int>(n));
  }
  return indices;
}

}  // namespace

FrameModel structure_model(const jobcheck::JobReadings& job) {
  FrameModel model;
  const tarvelo::MeshRecords& mesh = job.mesh.mesh;
  for (int n = 1; n <= mesh.nodes.count(); ++n) {
    const common::RecordLine& line = mesh.nodes.record(n);
    Node node;
    node.number = whole(line, tarvelo::node_field::kNumber);
    node.at = {n, job.mesh.file.line_of("node", n)};
    tarvelo::NodePosition p = tarvelo::node_position(line);
    node.position = Eigen::Vector3d(p.x, p.y, p.z);
    static_assert(tarvelo::node_field::kRestraints.size() == kDirections);
    for (std::size_t d = 0; d < tarvelo::node_field::kRestraints.size(); ++d) {
      node.held[d] = common::field_number(line, tarvelo::node_field::kRestraints[d]) != 0;
    }
    model.nodes.push_back(node);
  }
  std::map<int, int> nodes = node_indices(model);
  std::map<std::string_view, Section> sections;
  const quendol::PropertyRecords& properties = job.properties.records;
  for (int i = properties.count(); i >= 1; --i) {
    const common::RecordLine& line = properties.record(i);
    sections[common::field_get(line, quendol::property_field::kName)] = section_of(line);
  }
  for (int m = 1; m <= mesh.members.count(); ++m) {
    const common::RecordLine& line = mesh.members.record(m);
    Member member;
    member.at = {m, job.mesh.file.line_of("member", m)};
    member.begin = nodes.at(whole(line, tarvelo::member_field::kBegin));
    member.end = nodes.at(whole(line, tarvelo::member_field::kEnd));
    member.begin_hinged = common::field_number(line, tarvelo::member_field::kBeginFixity) <= 0;
    member.end_hinged = common::field_number(line, tarvelo::member_field::kEndFixity) <= 0;
    member.roll_degrees = common::field_number(line, tarvelo::member_field::kRoll);
    member.section = sections.at(common::field_get(line, tarvelo::member_field::kType));
    model.members.push_back(member);
  }
  return model;
}

void add_load_cases(FrameModel& model, const jobcheck::JobReadings& job) {
  std::map<int, int> nodes = node_indices(model);
  std::map<std::pair<int, int>, int> members;
  for (std::size_t m = model.members.size(); m-- > 0;) {
    const Member& member = model.members[m];
    members[{model.nodes[static_cast<std::size_t>(member.begin)].number,
             model.nodes[static_cast<std::size_t>(member.end)].number}] = static_cast<int>(m);
  }
  const briskan::LoadCaseSet& cases = job.loads.cases;
  const jobcheck::FileReading& file = job.loads.file;
  for (int c = 1; c <= cases.case_count(); ++c) {
    const briskan::LoadCase& slot = cases.slot(c);
    LoadCase load_case;
    load_case.number = c;
    load_case.own_weight = slot.members_weight != 0;
    for (int j = 1; j <= slot.node_loads.count(); ++j) {
      const common::RecordLine& line = slot.node_loads.record(j);
      NodeLoad load;
      load.at = {j, file.line_of(jobcheck::node_load_kind(c), j)};
      load.node = nodes.at(whole(line, briskan::node_load_field::kNode));
      for (std::size_t d = 0; d < briskan::node_load_field::kValues.size(); ++d) {
        load.values[d] = common::field_number(line, briskan::node_load_field::kValues[d]);
      }
      load_case.node_loads.push_back(load);
    }
    for (int j = 1; j <= slot.member_loads.count(); ++j) {
      const common::RecordLine& line = slot.member_loads.record(j);
      MemberLoad load;
      load.at = {j, file.line_of(jobcheck::member_load_kind(c), j)};
      load.member = members.at({whole(line, briskan::member_load_field::kBegin),
                                whole(line, briskan::member_load_field::kEnd)});
      load.begin_intensity =
          common::field_number(line, briskan::member_load_field::kBeginIntensity);
      load.end_intensity = common::field_number(line, briskan::member_load_field::kEndIntensity);
      std::string_view code = common::field_get(line, briskan::member_load_field::kDirection);
      load.axis = code[0] - 'X';
      load.measure = code[1] == 'A'   ? LoadMeasure::actual
                     : code[1] == 'P' ? LoadMeasure::projected
                                      : LoadMeasure::local;
      load_case.member_loads.push_back(load);
    }
    model.cases.push_back(std::move(load_case));
  }
}

}  // namespace analysis
