// The analysis of the job at every limit: in each of its eight load cases the reactions hold
// the loads, summed here from the load file's own rule. Its rows are joined by three members
// each, so out of its plane it is all but a mechanism (its last node moves 1.9E+03 across
// under case 1): what double precision leaves of the stiffness terms is some 1e-9 of the
// loads there, so the sums are held to 1e-8 of them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/job_analysis.h"
#include "tests/benchmarks/job_at_limits.h"
#include "tests/support/analysis_jobs.h"
#include "tests/support/temp_folder.h"

namespace {

using Vector = std::array<double, 3>;

Vector cross(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Node n of the job at the limits stands at (n mod 16, n div 16, 0).
Vector position(int n) {
  return {static_cast<double>(n % 16), static_cast<double>(n / 16), 0.0};
}

// Forces and moments about the origin of every load of case c, as the job at the limits
// writes them: 1.5 in all six values at each node, 1.5 along +y per length on the first 128
// members, and in the odd cases the own weight 78.5 x .00781 per length of all 256.
std::array<double, 6> applied(int c) {
  std::array<double, 6> total{};
  auto add = [&](const Vector& at, const Vector& force, const Vector& moment) {
    Vector turn = cross(at, force);
    for (int i = 0; i < 3; ++i) {
      total[static_cast<std::size_t>(i)] += force[static_cast<std::size_t>(i)];
      total[static_cast<std::size_t>(3 + i)] +=
          turn[static_cast<std::size_t>(i)] + moment[static_cast<std::size_t>(i)];
    }
  };
  for (int n = 1; n <= 128; ++n) add(position(n), {1.5, 1.5, 1.5}, {1.5, 1.5, 1.5});
  std::vector<std::pair<int, int>> members;
  for (int step = 1; members.size() < 256; ++step) {
    for (int n = 1; n + step <= 128 && members.size() < 256; ++n) members.push_back({n, n + step});
  }
  for (std::size_t m = 0; m < members.size(); ++m) {
    Vector a = position(members[m].first), b = position(members[m].second);
    Vector middle = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, 0.0};
    double length = std::hypot(b[0] - a[0], b[1] - a[1]);
    if (m < 128) add(middle, {0.0, 1.5 * length, 0.0}, {});
    if (c % 2 == 1) add(middle, {0.0, -78.5 * 0.00781 * length, 0.0}, {});
  }
  return total;
}

TEST(AnalysisAtTheLimits, TheReactionsHoldTheLoadsInEveryCase) {
  test_support::TempFolder folder;
  benchmarks::write_job_at_limits(folder.path());
  analysis::JobAnalysis solved = test_support::analyse_in(folder.path(), "LIMITS.JOB");
  ASSERT_EQ(solved.status(), 0);
  ASSERT_EQ(solved.results.size(), 8u);
  EXPECT_EQ(solved.unknowns, (128 - 16) * 6);
  for (const analysis::CaseResult& result : solved.results) {
    std::array<double, 6> loads = applied(result.number);
    double force_size = 0, moment_size = 0;
    for (int i = 0; i < 3; ++i) {
      force_size = std::max(force_size, std::abs(loads[static_cast<std::size_t>(i)]));
      moment_size = std::max(moment_size, std::abs(loads[static_cast<std::size_t>(3 + i)]));
    }
    for (std::size_t i = 0; i < 6; ++i) {
      double size = 10 * (i < 3 ? force_size : moment_size);
      EXPECT_NEAR(result.reaction_sum[i], -loads[i], 1e-9 * size)
          << "case " << result.number << ", sum " << i;
      EXPECT_NEAR(result.applied[i], loads[i], 1e-9 * size)
          << "case " << result.number << ", sum " << i;
    }
  }
}

}  // namespace
