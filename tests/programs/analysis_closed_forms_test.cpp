// The analysis against the closed forms of structural mechanics: each result of a small job to
// 1e-9 of its value, the job written as the programs write their files.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/job_analysis.h"
#include "tests/support/analysis_jobs.h"

namespace {

using analysis::JobAnalysis;
using test_support::AnalysisJob;
using test_support::member_file_line;
using test_support::member_load_line;
using test_support::node_file_line;
using test_support::node_load_line;

// The values every job below is made of.
constexpr double kE = 2.1e8, kG = 8.1e7, kIyy = 2e-5, kIzz = 5e-5, kJ = 3e-5, kArea = 0.01;
constexpr double kDensity = 78.5;
enum { ux, uy, uz, rx, ry, rz };

struct Expected {
  const char* what;
  std::function<double(const JobAnalysis&)> value;
  double expected;
  double scale = 0;  // for an expected 0: the size it is 0 against
};

double displacement(const JobAnalysis& a, int node, int direction) {
  return a.results.at(0).displacements.at(
      static_cast<std::size_t>(node - 1))[static_cast<std::size_t>(direction)];
}
double reaction(const JobAnalysis& a, int node, int direction) {
  return a.results.at(0).reactions.at(
      static_cast<std::size_t>(node - 1))[static_cast<std::size_t>(direction)];
}
double end_force(const JobAnalysis& a, int member, int end, int component) {
  return a.results.at(0).member_forces.at(static_cast<std::size_t>(
      member - 1))[static_cast<std::size_t>(end)][static_cast<std::size_t>(component)];
}

struct ClosedForm {
  const char* what;
  AnalysisJob job;
  std::vector<Expected> expected;
};

const std::string kFixed = "111111";
// Held but for the rotation about z: a pin for bending in the x-y plane.
const std::string kPinned = "111110";

AnalysisJob cantilever(const std::vector<std::string>& tip_load, const std::string& roll = "0") {
  return {{node_file_line("1", "0", "0", "0", kFixed), node_file_line("2", "4", "0", "0")},
          {member_file_line("1", "2", "BEAM", "11", roll)},
          {{"BEAM"}},
          {{{node_load_line("2", tip_load)}, {}}}};
}

// A beam of span 6 on pins at its ends, with a node at midspan.
AnalysisJob simple_beam(const std::vector<std::string>& member_loads) {
  return {{node_file_line("1", "0", "0", "0", kPinned), node_file_line("2", "3", "0", "0"),
           node_file_line("3", "6", "0", "0", kPinned)},
          {member_file_line("1", "2", "BEAM"), member_file_line("2", "3", "BEAM")},
          {{"BEAM"}},
          {{{}, member_loads}}};
}

// From (0,0,0) to (3,4,0), length 5, on pins.
AnalysisJob inclined(const test_support::CaseLines& loads) {
  return {
      {node_file_line("1", "0", "0", "0", kPinned), node_file_line("2", "3", "4", "0", kPinned)},
      {member_file_line("1", "2", "BEAM")},
      {{"BEAM"}},
      {loads}};
}

// A portal of span 6 and height 4 on fixed bases, half the lateral load at each top. The
// columns' area is so large that their axial strain is lost in rounding, as the sway
// formula assumes; the beam's axial force is 0 by the load's antisymmetry.
AnalysisJob portal() {
  test_support::PropertyValues column{"COLUMN"};
  column.area = "1E+06";
  return {{node_file_line("1", "0", "0", "0", kFixed), node_file_line("2", "0", "4", "0"),
           node_file_line("3", "6", "4", "0"), node_file_line("4", "6", "0", "0", kFixed)},
          {member_file_line("1", "2", "COLUMN"), member_file_line("2", "3", "BEAM"),
           member_file_line("4", "3", "COLUMN")},
          {column, {"BEAM", "78.5", "2.1E+08", "8.1E+07", ".01", "5E-05", "5E-05", "3E-05"}},
          {{{node_load_line("2", {"5"}), node_load_line("3", {"5"})}, {}}}};
}

std::vector<ClosedForm> closed_forms() {
  const double L = 4, P = 10;
  const double S = 6, w = 2;  // the simple beam's span and load
  const double h = 4, span = 6, H = 10, k = (5e-5 / span) / (kIyy / h);
  return {
      {"a cantilever with a tip load along y: deflection along local z, so Iyy",
       cantilever({"0", "-10"}),
       {{"tip deflection PL^3/3EI", [](auto& a) { return displacement(a, 2, uy); },
         -P * L * L * L / (3 * kE * kIyy)},
        {"tip rotation PL^2/2EI", [](auto& a) { return displacement(a, 2, rz); },
         -P * L * L / (2 * kE * kIyy)},
        {"root shear", [](auto& a) { return reaction(a, 1, uy); }, P},
        {"root moment PL", [](auto& a) { return reaction(a, 1, rz); }, P * L},
        {"the end force at the root along local z", [](auto& a) { return end_force(a, 1, 0, 2); },
         P},
        {"and about local y, which is -Z", [](auto& a) { return end_force(a, 1, 0, 4); }, -P * L}}},
      {"a cantilever with a tip load along z: deflection along local y, so Izz",
       cantilever({"0", "0", "-10"}),
       {{"tip deflection", [](auto& a) { return displacement(a, 2, uz); },
         -P * L * L * L / (3 * kE * kIzz)},
        {"tip rotation", [](auto& a) { return displacement(a, 2, ry); },
         P * L * L / (2 * kE * kIzz)},
        {"root moment", [](auto& a) { return reaction(a, 1, ry); }, -P * L}}},
      {"a roll angle of 90 turns the tip load along y onto Izz",
       cantilever({"0", "-10"}, "90"),
       {{"tip deflection", [](auto& a) { return displacement(a, 2, uy); },
         -P * L * L * L / (3 * kE * kIzz)},
        {"no deflection across", [](auto& a) { return displacement(a, 2, uz); }, 0,
         P * L * L * L / (3 * kE * kIzz)}}},
      {"a shaft in torsion",
       cantilever({"0", "0", "0", "5"}),
       {{"twist TL/GJ", [](auto& a) { return displacement(a, 2, rx); }, 5 * L / (kG * kJ)},
        {"reaction torque", [](auto& a) { return reaction(a, 1, rx); }, -5}}},
      {"a simply supported beam under a uniform load",
       simple_beam({member_load_line("1", "2", "-2", "-2", "YA"),
                    member_load_line("2", "3", "-2", "-2", "YA")}),
       {{"midspan deflection 5wL^4/384EI", [](auto& a) { return displacement(a, 2, uy); },
         -5 * w * std::pow(S, 4) / (384 * kE * kIyy)},
        {"reaction wL/2 at the left", [](auto& a) { return reaction(a, 1, uy); }, w * S / 2},
        {"and at the right", [](auto& a) { return reaction(a, 3, uy); }, w * S / 2},
        {"end rotation wL^3/24EI", [](auto& a) { return displacement(a, 1, rz); },
         -w * S * S * S / (24 * kE * kIyy)}}},
      {"a simply supported beam under a triangular load, 0 at the left",
       simple_beam({member_load_line("1", "2", "0", "-1", "YA"),
                    member_load_line("2", "3", "-1", "-2", "YA")}),
       {{"midspan deflection 5wL^4/768EI", [](auto& a) { return displacement(a, 2, uy); },
         -5 * w * std::pow(S, 4) / (768 * kE * kIyy)},
        {"reaction wL/6 at the light end", [](auto& a) { return reaction(a, 1, uy); }, w * S / 6},
        {"reaction wL/3 at the heavy end", [](auto& a) { return reaction(a, 3, uy); }, w * S / 3}}},
      {"a propped cantilever: fixed at the left, a hinged member end on the prop",
       {{node_file_line("1", "0", "0", "0", kFixed), node_file_line("2", "3", "0", "0"),
         node_file_line("3", "6", "0", "0", "111000")},
        {member_file_line("1", "2", "BEAM"), member_file_line("2", "3", "BEAM", "10")},
        {{"BEAM"}},
        {{{},
          {member_load_line("1", "2", "-2", "-2", "YA"),
           member_load_line("2", "3", "-2", "-2", "YA")}}}},
       {{"prop reaction 3wL/8", [](auto& a) { return reaction(a, 3, uy); }, 3 * w * S / 8},
        {"fixed end reaction 5wL/8", [](auto& a) { return reaction(a, 1, uy); }, 5 * w * S / 8},
        {"fixed end moment wL^2/8", [](auto& a) { return reaction(a, 1, rz); }, w * S * S / 8},
        {"midspan deflection wL^4/192EI", [](auto& a) { return displacement(a, 2, uy); },
         -w * std::pow(S, 4) / (192 * kE * kIyy)},
        {"no moment at the hinge", [](auto& a) { return end_force(a, 2, 1, 4); }, 0, w * S * S},
        {"about either axis", [](auto& a) { return end_force(a, 2, 1, 5); }, 0, w * S * S},
        {"and its rotation held at 0", [](auto& a) { return displacement(a, 3, rz); }, 0, 1}}},
      {"an inclined member under its own weight",
       inclined({{}, {}, 1}),
       {{"half the weight at the lower pin", [](auto& a) { return reaction(a, 1, uy); },
         kDensity * kArea * 5 / 2},
        {"half at the upper", [](auto& a) { return reaction(a, 2, uy); }, kDensity * kArea * 5 / 2},
        {"no horizontal reaction", [](auto& a) { return reaction(a, 1, ux); }, 0,
         kDensity * kArea * 5}}},
      {"an inclined member under a load per projected length",
       inclined({{}, {member_load_line("1", "2", "-2", "-2", "YP")}, 0}),
       {{"half the load on the projection, 3 long, at each pin",
         [](auto& a) { return reaction(a, 1, uy); }, 2 * 3.0 / 2},
        {"at the other", [](auto& a) { return reaction(a, 2, uy); }, 2 * 3.0 / 2},
        {"no horizontal reaction", [](auto& a) { return reaction(a, 2, ux); }, 0, 6}}},
      {"a portal under a lateral load against the sway formula",
       portal(),
       {{"sway H h^3 (2 + 3k) / 12 E Ic (1 + 6k)", [](auto& a) { return displacement(a, 2, ux); },
         H * h * h * h * (2 + 3 * k) / (12 * kE * kIyy * (1 + 6 * k))},
        {"the same at the other top", [](auto& a) { return displacement(a, 3, ux); },
         H * h * h * h * (2 + 3 * k) / (12 * kE * kIyy * (1 + 6 * k))},
        {"half the shear at each base", [](auto& a) { return reaction(a, 1, ux); }, -H / 2}}},
  };
}

TEST(AnalysisClosedForms, EachResultToItsClosedForm) {
  for (const ClosedForm& form : closed_forms()) {
    JobAnalysis solved = test_support::write_and_analyse(form.job);
    ASSERT_EQ(solved.status(), 0) << form.what << ": "
                                  << (solved.screening.reasons.empty()
                                          ? ""
                                          : solved.screening.reasons[0].message);
    for (const Expected& e : form.expected) {
      double got = e.value(solved);
      double size = e.expected != 0 ? std::abs(e.expected) : e.scale;
      EXPECT_NEAR(got, e.expected, 1e-9 * size) << form.what << ": " << e.what;
    }
  }
}

}  // namespace
