#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <Eigen/Core>

namespace analysis {

// The six directions at a node, in the order of the restraint fields and of every list of
// six values: ux uy uz rx ry rz.
inline constexpr int kDirections = 6;
// "x", "y" or "z" of a direction; translations are 0 to 2, rotations 3 to 5.
std::string_view axis_name(int direction);
inline bool is_rotation(int direction) {
  return direction >= 3;
}

using Six = std::array<double, kDirections>;

// Where a record stands in its file: the record number from 1 and the line it begins on.
struct RecordAt {
  int record = 0;
  int line = 0;
};

struct Node {
  int number = 0;  // the node number the members name it by
  RecordAt at;
  Eigen::Vector3d position = Eigen::Vector3d::Zero();
  std::array<bool, kDirections> held{};  // a restraint code other than 0

  // A support holds it in some direction: it has reactions.
  bool supported() const { return std::find(held.begin(), held.end(), true) != held.end(); }
};

// A member type's values from its property record.
struct Section {
  double density = 0, youngs_modulus = 0, shear_modulus = 0, area = 0;
  double iyy = 0, izz = 0, torsion = 0;
};

struct Member {
  RecordAt at;
  int begin = 0, end = 0;  // indices into the model's nodes
  // A fixity factor of 0 or less: both bending moments released at that end.
  bool begin_hinged = false, end_hinged = false;
  double roll_degrees = 0;
  Section section;
};

// How a member load's intensity is measured and which way it acts.
enum class LoadMeasure {
  actual,     // XA YA ZA: along a global axis, per unit of actual length
  projected,  // XP YP ZP: along a global axis, per unit of length projected on the plane
              // normal to it
  local,      // XL YL ZL: along a local axis of the member, per unit of actual length
};

struct MemberLoad {
  RecordAt at;
  int member = 0;  // index into the model's members
  double begin_intensity = 0, end_intensity = 0;
  LoadMeasure measure = LoadMeasure::actual;
  int axis = 0;  // 0 x, 1 y, 2 z
};

struct NodeLoad {
  RecordAt at;
  int node = 0;  // index into the model's nodes
  Six values{};  // forces in x, y, z and moments about x, y, z
};

struct LoadCase {
  int number = 1;  // as the load file numbers it, from 1
  bool own_weight = false;
  std::vector<NodeLoad> node_loads;
  std::vector<MemberLoad> member_loads;
};

// A job's structure and loads as numbers, the nodes in the order of their records: that
// order numbers the unknowns, so the node order the user chose gives the band.
struct FrameModel {
  std::vector<Node> nodes;
  std::vector<Member> members;
  std::vector<LoadCase> cases;
};

}  // namespace analysis
