// A member's own deflection and bending moment along it, at the points a picture draws it
// through, against the beam-theory curves; and at its ends against the node displacements
// and the member end forces, which the analysis finds another way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/assembly.h"
#include "analysis/job_analysis.h"
#include "analysis/member_shape.h"
#include "analysis/result_picture.h"
#include "tests/support/analysis_jobs.h"
#include "tests/support/example_jobs.h"
#include "tests/support/temp_folder.h"

namespace {

using analysis::JobAnalysis;
using test_support::AnalysisJob;
using test_support::member_file_line;
using test_support::member_load_line;
using test_support::node_file_line;
using test_support::node_load_line;

// The beam below is 4 long along x; bending in the vertical plane takes Iyy, or Izz when the
// member is rolled through 90 degrees.
constexpr double kE = 2.1e8, kIyy = 2e-5, kIzz = 5e-5, kL = 4;
constexpr double P = 10, w = 3;

const std::string kFixed = "111111";

// One member from (0, 0, 0) to (4, 0, 0), its ends' fixity and supports as given.
AnalysisJob beam(const std::string& fixity, const std::string& begin_held,
                 const std::string& end_held, const test_support::CaseLines& loads,
                 const std::string& roll = "0") {
  return {{node_file_line("1", "0", "0", "0", begin_held),
           node_file_line("2", "4", "0", "0", end_held)},
          {member_file_line("1", "2", "BEAM", fixity, roll)},
          {{"BEAM"}},
          {loads}};
}

// The curves of beam theory in x along the member, loads downward: the deflection in y and
// the bending moment's picture, which points up where the top is in tension (hogging) and
// down where the bottom is (sagging).
struct BeamCurve {
  const char* what;
  AnalysisJob job;
  std::function<double(double)> deflection;
  std::function<double(double)> toward_tension;
};

std::vector<BeamCurve> beam_curves() {
  const double L = kL, EI = kE * kIyy, EIz = kE * kIzz;
  const test_support::CaseLines uniform{{}, {member_load_line("1", "2", "-3", "-3", "YA")}, 0};
  const test_support::CaseLines rising{{}, {member_load_line("1", "2", "0", "-3", "YA")}, 0};
  return {
      {"a cantilever with a tip load",
       beam("11", kFixed, "000000", {{node_load_line("2", {"0", "-10"})}, {}, 0}),
       [=](double x) { return -P * x * x * (3 * L - x) / (6 * EI); },
       [=](double x) { return P * (L - x); }},
      {"a cantilever under a uniform load", beam("11", kFixed, "000000", uniform),
       [=](double x) { return -w * x * x * (6 * L * L - 4 * L * x + x * x) / (24 * EI); },
       [=](double x) { return w * (L - x) * (L - x) / 2; }},
      {"a cantilever under a load rising from 0 at the root", beam("11", kFixed, "000000", rising),
       [=](double x) {
         return -w * x * x * (20 * L * L * L - 10 * L * L * x + x * x * x) / (120 * L * EI);
       },
       [=](double x) { return w / L * (L * L * L / 3 - x * L * L / 2 + x * x * x / 6); }},
      {"a member hinged at both ends on supports, uniform load",
       beam("00", "111100", "011000", uniform),
       [=](double x) { return -w * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); },
       [=](double x) { return -w * x * (L - x) / 2; }},
      {"the same under a load rising from 0", beam("00", "111100", "011000", rising),
       [=](double x) {
         return -w * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) /
                (360 * L * EI);
       },
       [=](double x) { return -w * x * (L * L - x * x) / (6 * L); }},
      {"a propped cantilever, the member's end hinged on the prop",
       beam("10", kFixed, "011000", uniform),
       [=](double x) { return -w * x * x * (3 * L * L - 5 * L * x + 2 * x * x) / (48 * EI); },
       [=](double x) { return -(3 * w * L / 8 * (L - x) - w * (L - x) * (L - x) / 2); }},
      {"the propped cantilever rolled, so bending about local z",
       beam("10", kFixed, "011000", uniform, "90"),
       [=](double x) { return -w * x * x * (3 * L * L - 5 * L * x + 2 * x * x) / (48 * EIz); },
       [=](double x) { return -(3 * w * L / 8 * (L - x) - w * (L - x) * (L - x) / 2); }},
      {"the member hinged at both ends rolled, the load rising",
       beam("00", "111100", "011000", rising, "90"),
       [=](double x) {
         return -w * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) /
                (360 * L * EIz);
       },
       [=](double x) { return -w * x * (L * L - x * x) / (6 * L); }},
  };
}

TEST(MemberShape, TheDrawnPointsLieOnTheBeamTheoryCurves) {
  for (const BeamCurve& c : beam_curves()) {
    SCOPED_TRACE(c.what);
    JobAnalysis solved = test_support::write_and_analyse(c.job);
    ASSERT_EQ(solved.status(), 0) << (solved.screening.reasons.empty()
                                          ? ""
                                          : solved.screening.reasons[0].message);
    std::vector<picture::CaseResults> pictures = analysis::result_pictures(solved);
    ASSERT_EQ(pictures.size(), 1u);
    ASSERT_EQ(pictures[0].members.size(), 1u);
    const picture::MemberCurve& curve = pictures[0].members[0];
    ASSERT_EQ(curve.displacement.size(), std::size_t{analysis::kCurveSteps + 1});
    ASSERT_EQ(curve.bending.size(), curve.displacement.size());
    double deflection_size = 0, moment_size = 0;
    for (int k = 0; k <= analysis::kCurveSteps; ++k) {
      double x = kL * k / analysis::kCurveSteps;
      deflection_size = std::max(deflection_size, std::abs(c.deflection(x)));
      moment_size = std::max(moment_size, std::abs(c.toward_tension(x)));
    }
    for (int k = 0; k <= analysis::kCurveSteps; ++k) {
      double x = kL * k / analysis::kCurveSteps;
      const picture::Vector& u = curve.displacement[static_cast<std::size_t>(k)];
      const picture::Vector& m = curve.bending[static_cast<std::size_t>(k)];
      EXPECT_NEAR(u.y, c.deflection(x), 1e-9 * deflection_size) << "x = " << x;
      EXPECT_NEAR(u.x, 0, 1e-9 * deflection_size) << "x = " << x;
      EXPECT_NEAR(u.z, 0, 1e-9 * deflection_size) << "x = " << x;
      EXPECT_NEAR(m.y, c.toward_tension(x), 1e-9 * moment_size) << "x = " << x;
      EXPECT_NEAR(m.x, 0, 1e-9 * moment_size) << "x = " << x;
      EXPECT_NEAR(m.z, 0, 1e-9 * moment_size) << "x = " << x;
    }
  }
}

// In the sample hall, with hinged braces, rolled members, members along every axis and
// both kinds of load: each member's shape meets its nodes, and its moments at its ends are
// its end forces (at the beginning with the other sign, being what the part beyond the
// point exerts).
TEST(MemberShape, AtItsEndsAMemberMeetsItsNodesAndItsEndForces) {
  test_support::TempFolder folder;
  test_support::copy_example_job(folder.path(), "HALL", "HALL");
  JobAnalysis solved = test_support::analyse_in(folder.path(), "HALL.JOB");
  ASSERT_EQ(solved.status(), 0);
  const analysis::FrameModel& model = solved.model;
  std::vector<analysis::MemberStiffness> members = analysis::member_stiffnesses(model);
  ASSERT_EQ(solved.results.size(), 2u);
  for (std::size_t c = 0; c < solved.results.size(); ++c) {
    const analysis::CaseResult& result = solved.results[c];
    double moment_size = 0, displacement_size = 0;
    for (const auto& ends : result.member_forces) {
      for (const auto& end : ends)
        moment_size = std::max({moment_size, std::abs(end[4]), std::abs(end[5])});
    }
    for (const auto& node : result.displacements) {
      for (int d = 0; d < 3; ++d)
        displacement_size =
            std::max(displacement_size, std::abs(node[static_cast<std::size_t>(d)]));
    }
    for (std::size_t m = 0; m < model.members.size(); ++m) {
      SCOPED_TRACE("case " + std::to_string(c + 1) + ", member " + std::to_string(m + 1));
      analysis::MemberShape shape(model, members, model.cases[c], result, static_cast<int>(m));
      const auto& forces = result.member_forces[m];
      Eigen::Vector2d at_begin = shape.bending(0), at_end = shape.bending(1);
      EXPECT_NEAR(at_begin(0), -forces[0][4], 1e-9 * moment_size);
      EXPECT_NEAR(at_begin(1), -forces[0][5], 1e-9 * moment_size);
      EXPECT_NEAR(at_end(0), forces[1][4], 1e-9 * moment_size);
      EXPECT_NEAR(at_end(1), forces[1][5], 1e-9 * moment_size);
      const Eigen::Matrix3d& rotation = members[m].axes.rotation;
      for (int end = 0; end < 2; ++end) {
        const auto& node = result.displacements[static_cast<std::size_t>(
            end == 0 ? model.members[m].begin : model.members[m].end)];
        Eigen::Vector3d expected = rotation * Eigen::Vector3d(node[0], node[1], node[2]);
        Eigen::Vector3d got = shape.displacement(end);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got(i), expected(i), 1e-9 * displacement_size);
      }
    }
  }
}

}  // namespace
