#include "tests/support/analysis_jobs.h"

#include <fstream>

#include "common/launch_block.h"
#include "jobcheck/job_files.h"
#include "tests/support/temp_folder.h"

namespace test_support {
namespace {

std::string count(std::size_t value) {
  return std::string(" ").append(std::to_string(value)).append(" ");
}

void put(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream(file, std::ios::binary) << dos_lines(lines);
}

}  // namespace

std::string property_file_line(const PropertyValues& v) {
  return left(v.name, 9) + "," + right(v.density, 7) + " " + right(v.youngs, 8) + " " +
         right(v.shear, 8) + " " + right(v.area, 10) + " " + right(v.iyy, 10) + " " +
         right(v.izz, 10) + " " + right(v.torsion, 10) + " ";
}

std::string node_load_line(const std::string& node, const std::vector<std::string>& values) {
  std::string line = right(node, 3);
  for (std::size_t i = 0; i < 6; ++i) {
    line.append(" ").append(right(i < values.size() ? values[i] : "0", 11));
  }
  return line;
}

std::string member_load_line(const std::string& begin, const std::string& end,
                             const std::string& at_begin, const std::string& at_end,
                             const std::string& code) {
  return right(begin, 3) + " " + right(end, 3) + " " + right(at_begin, 11) + " " +
         right(at_end, 11) + " " + code;
}

void write_analysis_job(const std::filesystem::path& folder, const AnalysisJob& job) {
  std::ofstream(folder / "BRIDGE.MSH", std::ios::binary) << mesh_file(job.nodes, job.members);
  std::vector<std::string> properties = {right(std::to_string(job.properties.size()), 2)};
  for (const PropertyValues& values : job.properties) {
    properties.push_back(property_file_line(values));
  }
  put(folder / "BRIDGE.PRP", properties);
  std::vector<std::string> loads = {count(job.cases.size())};
  for (const CaseLines& c : job.cases) {
    loads.push_back(count(c.node_loads.size()) + count(c.member_loads.size()) +
                    count(static_cast<std::size_t>(c.own_weight)));
    loads.insert(loads.end(), c.node_loads.begin(), c.node_loads.end());
    loads.insert(loads.end(), c.member_loads.begin(), c.member_loads.end());
  }
  put(folder / "BRIDGE.LDS", loads);
}

analysis::JobAnalysis analyse_in(const std::filesystem::path& folder, const std::string& job_name) {
  common::LaunchBlock block = *common::LaunchBlock::build(" 0", job_name);
  return analysis::analyse_job(jobcheck::read_job(folder, block), job_name);
}

analysis::JobAnalysis write_and_analyse(const AnalysisJob& job) {
  TempFolder folder;
  write_analysis_job(folder.path(), job);
  return analyse_in(folder.path());
}

}  // namespace test_support
