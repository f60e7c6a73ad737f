#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/job_analysis.h"
#include "tests/support/mesh_file_lines.h"

// Small jobs for the analysis, written as the three programs write their files, each line
// built from its field texts by hand, and analysed.
namespace test_support {

// A property file line: the name, a comma, then density, Young's and shear modulus, area,
// Iyy, Izz and torsion constant in their fields.
struct PropertyValues {
  std::string name;
  std::string density = "78.5", youngs = "2.1E+08", shear = "8.1E+07", area = ".01";
  std::string iyy = "2E-05", izz = "5E-05", torsion = "3E-05";
};
std::string property_file_line(const PropertyValues& values);

// A node load line: the node and its three forces and three moments.
std::string node_load_line(const std::string& node, const std::vector<std::string>& values);
// A member load line: the two nodes, the intensities at each and the direction code.
std::string member_load_line(const std::string& begin, const std::string& end,
                             const std::string& at_begin, const std::string& at_end,
                             const std::string& code);

struct CaseLines {
  std::vector<std::string> node_loads, member_loads;
  int own_weight = 0;
};

struct AnalysisJob {
  std::vector<std::string> nodes, members;  // mesh file lines
  std::vector<PropertyValues> properties;
  std::vector<CaseLines> cases;
};

// BRIDGE.MSH, BRIDGE.LDS and BRIDGE.PRP of the job in the folder.
void write_analysis_job(const std::filesystem::path& folder, const AnalysisJob& job);

// The job of that name in the folder analysed, its files read as volmerik --analyze reads
// them.
analysis::JobAnalysis analyse_in(const std::filesystem::path& folder,
                                 const std::string& job_name = "BRIDGE.JOB");

// The job written into a folder of its own and analysed there.
analysis::JobAnalysis write_and_analyse(const AnalysisJob& job);

}  // namespace test_support
