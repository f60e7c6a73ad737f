#include "analysis/structure_findings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "jobcheck/job_files.h"
#include "platform/joined_names.h"

namespace analysis {
namespace {

using jobcheck::Finding;
using jobcheck::Severity;

// A moment's share along a held rotation above this is a load that nothing carries.
constexpr double kCarried = 1e-9;
// Nodes named after the one that moves; the others are counted.
constexpr std::size_t kNamedNodes = 4;

std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

std::string node_label(const Node& node) {
  return "node " + std::to_string(node.at.record) + ": ";
}

// "nodes 8, 9 and 12"
std::string node_list(const FrameModel& model, const std::vector<int>& nodes) {
  std::vector<std::string> numbers;
  for (int node : nodes) numbers.push_back(std::to_string(model.nodes[at(node)].number));
  return (nodes.size() == 1 ? "node " : "nodes ") + platform::joined(numbers);
}

std::string free_motion_text(const FrameModel& model, const FreeMotion& free) {
  int number = model.nodes[at(free.node)].number;
  if (free.whole) {
    return std::string("nothing holds the whole structure: it can ") +
           (is_rotation(free.direction) ? "turn freely about " : "move freely in ") +
           std::string(axis_name(free.direction));
  }
  std::string text = std::string("the structure can ") +
                     (is_rotation(free.direction) ? "turn" : "move") + " freely at node " +
                     std::to_string(number) + (is_rotation(free.direction) ? " about " : " in ") +
                     std::string(axis_name(free.direction));
  if (free.unjoined) return text + ": no member joins node " + std::to_string(number);
  if (free.moving.empty()) return text;
  if (free.moving.size() > kNamedNodes) {
    return text + ", and " + std::to_string(free.moving.size()) + " other nodes with it";
  }
  return text + ", and " + node_list(model, free.moving) + " with it";
}

// "about z", "about y and z"; or, where the directions are no global axes, in words of the
// members.
std::string held_axes_text(const std::vector<Eigen::Vector3d>& directions) {
  std::vector<std::string> axes;
  for (const Eigen::Vector3d& d : directions) {
    Eigen::Index axis;
    if (d.cwiseAbs().maxCoeff(&axis) < 1 - 1e-9) break;
    axes.emplace_back(axis_name(3 + static_cast<int>(axis)));
  }
  if (axes.size() == directions.size()) {
    std::sort(axes.begin(), axes.end());
    return "about " + platform::joined(axes);
  }
  if (directions.size() == 3) return "about every axis";
  return directions.size() == 1 ? "about the axis at right angles to its members"
                                : "about the axes at right angles to its member";
}

Finding at_node(const FrameModel& model, const std::string& file, int node, Severity severity,
                const std::string& message) {
  const Node& record = model.nodes[at(node)];
  return Finding{severity, file, record.at.line, node_label(record) + message};
}

double moment_along(const NodeLoad& load, const Eigen::Vector3d& direction) {
  return load.values[3] * direction.x() + load.values[4] * direction.y() +
         load.values[5] * direction.z();
}

double moment_size(const NodeLoad& load) {
  return std::hypot(load.values[3], load.values[4], load.values[5]);
}

Finding unheld_moment(const FrameModel& model, const LoadCase& load_case, const NodeLoad& load,
                      const std::string& load_file) {
  return Finding{Severity::fault, load_file, load.at.line,
                 jobcheck::node_load_kind(load_case.number) + " " + std::to_string(load.at.record) +
                     ": its moment at node " + std::to_string(model.nodes[at(load.node)].number) +
                     " turns a rotation that no member end holds"};
}

}  // namespace

std::vector<Finding> study_findings(const FrameModel& model, const StructureStudy& study,
                                    const std::string& mesh_file) {
  std::vector<Finding> findings;
  for (const FreeMotion& free : study.mechanisms) {
    if (free.whole) {
      findings.push_back(Finding{Severity::fault, mesh_file, 0, free_motion_text(model, free)});
    } else {
      findings.push_back(
          at_node(model, mesh_file, free.node, Severity::fault, free_motion_text(model, free)));
    }
  }
  if (study.more_mechanisms) {
    findings.push_back(Finding{Severity::fault, mesh_file, 0,
                               "the structure can move in more ways still: hold these first"});
  }
  for (const RotationHold& hold : study.rotation_holds) {
    int number = model.nodes[at(hold.node)].number;
    findings.push_back(at_node(model, mesh_file, hold.node, Severity::note,
                               "every member end at node " + std::to_string(number) +
                                   " is hinged: its rotation " + held_axes_text(hold.directions) +
                                   " is held at 0"));
  }
  for (const HeldTurn& turn : study.held_turns) {
    int number = model.nodes[at(turn.node)].number;
    findings.push_back(
        at_node(model, mesh_file, turn.node, Severity::note,
                "the rotation about " + std::string(axis_name(turn.direction)) + " at node " +
                    std::to_string(number) +
                    " is held at 0: it turns nodes of hinged ends with their members about the "
                    "members' own axes, which nothing resists"));
  }
  return findings;
}

std::vector<Finding> unheld_moment_findings(const FrameModel& model, const StructureStudy& study,
                                            const LoadCase& load_case,
                                            const std::string& load_file) {
  std::vector<Finding> findings;
  for (const NodeLoad& load : load_case.node_loads) {
    for (const RotationHold& hold : study.rotation_holds) {
      if (hold.node != load.node) continue;
      for (const Eigen::Vector3d& d : hold.directions) {
        if (std::abs(moment_along(load, d)) > kCarried * moment_size(load)) {
          findings.push_back(unheld_moment(model, load_case, load, load_file));
          break;
        }
      }
    }
  }
  // A turn of several nodes together is carried only by moments that do it no work.
  for (const HeldTurn& turn : study.held_turns) {
    double work = 0, size = 0;
    const NodeLoad* first = nullptr;
    for (const NodeLoad& load : load_case.node_loads) {
      Eigen::Vector3d rotation = turn.motion.segment<3>(load.node * 6 + 3);
      double part = moment_along(load, rotation);
      work += part;
      size += moment_size(load) * rotation.norm();
      if (first == nullptr && std::abs(part) > kCarried * moment_size(load) * rotation.norm()) {
        first = &load;
      }
    }
    if (first != nullptr && std::abs(work) > kCarried * size) {
      findings.push_back(unheld_moment(model, load_case, *first, load_file));
    }
  }
  return findings;
}

}  // namespace analysis
