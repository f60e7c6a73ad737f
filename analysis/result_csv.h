#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/job_analysis.h"

namespace analysis {

// The cases solved as three CSV files in the folder, each a header row and one row an item:
// displacements.csv (case,node,ux,uy,uz,rx,ry,rz, every node), reactions.csv
// (case,node,fx,fy,fz,mx,my,mz, every node with a held direction, 0 where free) and
// member_forces.csv (case,member,end,N,Vy,Vz,T,My,Mz; the member's record number, end
// "begin" or "end"). Each value is the shortest text that reads back as the same double.
// The three are saved together through the safe save: none takes its old file's place
// before all are written whole.
struct CsvFiles {
  std::vector<std::string> saved;  // the files that took their place, in order
  std::string failed;              // the first that did not, if one did
  std::string failure;             // why, in words
};
CsvFiles write_result_csv(const JobAnalysis& analysis, const std::filesystem::path& folder);

// The bytes of each file, in the order above.
std::vector<std::pair<std::string, std::string>> result_csv_files(const JobAnalysis& analysis);

// The shortest text that reads back as the value; 0 for either zero.
std::string csv_number(double value);

}  // namespace analysis
