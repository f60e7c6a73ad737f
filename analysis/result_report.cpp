#include "analysis/result_report.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "jobcheck/check_report.h"

namespace analysis {
namespace {

constexpr std::size_t kLabelWidth = 14;
constexpr std::size_t kValueWidth = 10;
constexpr char kLargest = '*';

namespace step {
inline constexpr int kOpenReport = 7010;
inline constexpr int kWriteReport = 7020;
inline constexpr int kCloseReport = 7030;
}  // namespace step

// Sixteen lines: under the summary, one screen page.
const std::vector<std::string> kConventions = {
    "Linear static analysis of Euler-Bernoulli members, direct stiffness method.",
    "The y axis is vertical. A restraint code of 0 is free, any other value held.",
    "A fixity factor of 0 or less is a moment hinge: both bending moments released,",
    "the axial force, both shears and the torsion kept. Any other value is rigid.",
    "Local x runs from the beginning node to the end node. With roll 0, local z lies",
    "in the vertical plane through the member, pointing up, and y = z X x is level;",
    "a vertical member has y = -Z and z = x X y. The roll angle turns y and z about",
    "+x by the right-hand rule. Iyy bends about local y (along z), Izz about z.",
    "Member loads run linearly from the beginning node to the end: XA YA ZA along a",
    "global axis per actual length, XP YP ZP per length projected on the plane normal",
    "to it, XL YL ZL along the local axes. Own weight: density x area per length, -y.",
    "Displacements ux uy uz and rotations rx ry rz in global axes; * the largest.",
    "Reactions: what the supports exert on the structure, in global axes; sums of",
    "moments about the origin. Member end forces N Vy Vz T My Mz: what the rest of",
    "the structure exerts on the member at that end, along and about its local axes;",
    "so N at the end node is positive in tension.",
};

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The label column, then the six column names over their values.
std::string column_heading(std::string_view label, const std::array<std::string_view, 6>& names) {
  std::string line = padded(std::string(label), kLabelWidth);
  for (std::string_view name : names) line += right(std::string(name), kValueWidth) + " ";
  // 80 characters and a line end would leave an empty row on the screen.
  line.pop_back();
  return line;
}

// Six values after a label; a mark after each value marked.
std::string value_row(std::string label, const Six& values,
                      const std::array<bool, 6>& marked = {}) {
  std::string line = padded(std::move(label), kLabelWidth);
  for (std::size_t d = 0; d < values.size(); ++d) {
    line += result_number(values[d]);
    line += marked[d] ? kLargest : ' ';
  }
  return line;
}

std::string case_heading(const JobAnalysis& analysis, const CaseResult& result) {
  const LoadCase& load_case = analysis.model.cases[static_cast<std::size_t>(result.number - 1)];
  return "Load case " + std::to_string(result.number) + " of " +
         std::to_string(analysis.load_case_count) + ": " +
         jobcheck::counted(load_case.node_loads.size(), "node load") + ", " +
         jobcheck::counted(load_case.member_loads.size(), "member load") + ", own weight " +
         (load_case.own_weight ? "included" : "ignored");
}

// A part of a case's results, its rows to come: its title, and the case's heading over the
// column names.
common::ListingSection case_part(const JobAnalysis& analysis, const CaseResult& result,
                                 std::string_view title, std::string_view label,
                                 const std::array<std::string_view, 6>& names) {
  return {"Load case " + std::to_string(result.number) + " " + std::string(title) + ":",
          {case_heading(analysis, result), column_heading(label, names)},
          {}};
}

common::ListingSection displacements(const JobAnalysis& analysis, const CaseResult& result) {
  common::ListingSection part =
      case_part(analysis, result, "DISPLACEMENTS", "   Node", {"ux", "uy", "uz", "rx", "ry", "rz"});
  std::array<std::size_t, 6> largest{};
  for (std::size_t d = 0; d < 6; ++d) {
    for (std::size_t n = 0; n < result.displacements.size(); ++n) {
      if (std::abs(result.displacements[n][d]) > std::abs(result.displacements[largest[d]][d])) {
        largest[d] = n;
      }
    }
  }
  for (std::size_t n = 0; n < result.displacements.size(); ++n) {
    std::array<bool, 6> marked{};
    for (std::size_t d = 0; d < 6; ++d) {
      marked[d] = largest[d] == n && result.displacements[n][d] != 0;
    }
    part.texts.push_back(value_row(right(std::to_string(analysis.model.nodes[n].number), 7),
                                   result.displacements[n], marked));
  }
  return part;
}

common::ListingSection reactions(const JobAnalysis& analysis, const CaseResult& result) {
  common::ListingSection part =
      case_part(analysis, result, "REACTIONS", "   Node", {"fx", "fy", "fz", "mx", "my", "mz"});
  for (std::size_t n = 0; n < analysis.model.nodes.size(); ++n) {
    const Node& node = analysis.model.nodes[n];
    if (!node.supported()) continue;
    std::string row = value_row(right(std::to_string(node.number), 7), result.reactions[n]);
    // A free direction has no reaction at all, not one of 0.
    for (std::size_t d = 0; d < 6; ++d) {
      if (!node.held[d])
        row.replace(kLabelWidth + d * (kValueWidth + 1), kValueWidth, right("-", kValueWidth));
    }
    part.texts.push_back(row);
  }
  part.texts.push_back(" ");
  part.texts.push_back(value_row("Reactions sum", result.reaction_sum));
  part.texts.push_back(value_row("Loads sum", result.applied));
  part.texts.push_back(value_row("Error", result.equilibrium_error));
  return part;
}

common::ListingSection member_forces(const JobAnalysis& analysis, const CaseResult& result) {
  common::ListingSection part = case_part(analysis, result, "MEMBER FORCES", "Member Node",
                                          {"N", "Vy", "Vz", "T", "My", "Mz"});
  for (std::size_t m = 0; m < analysis.model.members.size(); ++m) {
    const Member& member = analysis.model.members[m];
    const auto& nodes = analysis.model.nodes;
    std::string begin =
        right(std::to_string(member.at.record), 4) +
        right(std::to_string(nodes[static_cast<std::size_t>(member.begin)].number), 5) + " beg";
    std::string end = std::string(4, ' ') +
                      right(std::to_string(nodes[static_cast<std::size_t>(member.end)].number), 5) +
                      " end";
    part.texts.push_back(value_row(begin, result.member_forces[m][0]));
    part.texts.push_back(value_row(end, result.member_forces[m][1]));
  }
  return part;
}

}  // namespace

std::string result_number(double value) {
  if (value == 0) return right("0", kValueWidth);
  char text[32];
  std::snprintf(text, sizeof text, "%.3E", value);
  if (std::string_view(text).size() + (value < 0 ? 0 : 1) > kValueWidth) {
    std::snprintf(text, sizeof text, "%.2E", value);
  }
  return right(std::string(value < 0 ? "" : " ") + text, kValueWidth);
}

common::SectionedListing result_report(const JobAnalysis& analysis) {
  const FrameModel& model = analysis.model;
  common::SectionedListing listing{
      "RES", analysis.job_name, {}, {step::kOpenReport, step::kWriteReport, step::kCloseReport}};
  std::vector<common::ListingSection>& parts = listing.sections;
  std::string summary = jobcheck::counted(model.nodes.size(), "node") + ", " +
                        jobcheck::counted(model.members.size(), "member") + ", " +
                        jobcheck::counted(analysis.results.size(), "load case") + " solved: " +
                        jobcheck::counted(static_cast<std::size_t>(analysis.unknowns), "unknown") +
                        ", " + std::to_string(analysis.factor_entries) + " factor entries";
  parts.push_back({"ANALYSIS of the job:", {summary}, kConventions});
  if (!analysis.screening.notes.empty()) {
    common::ListingSection notes{"ANALYSIS notes for:", {"Notes"}, {}};
    for (const jobcheck::Finding& note : analysis.screening.notes) {
      notes.texts.push_back(jobcheck::finding_text(note, ""));
    }
    parts.push_back(std::move(notes));
  }
  for (const CaseResult& result : analysis.results) {
    parts.push_back(displacements(analysis, result));
    parts.push_back(reactions(analysis, result));
    parts.push_back(member_forces(analysis, result));
  }
  return listing;
}

}  // namespace analysis
