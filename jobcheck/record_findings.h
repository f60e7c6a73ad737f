#pragma once

#include <string_view>
#include <vector>

#include "common/screens/checking_pass.h"
#include "common/screens/messages.h"
#include "jobcheck/finding.h"
#include "jobcheck/job_files.h"

namespace jobcheck {

// A program's checking-pass findings for records of one kind, each at the line its record
// begins on, in the words of the program's message table: "node 3: Node Number ALREADY in
// file!".
void add_record_findings(std::vector<Finding>& findings, const FileReading& file,
                         std::string_view kind, const common::MessageTable& messages,
                         const std::vector<common::RecordFinding>& found);

}  // namespace jobcheck
