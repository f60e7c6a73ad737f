#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace launcher {

// volmerik --analyze JOB [--case N] [--csv FOLDER]: the linear static analysis of the job,
// every load case or case N alone. Solved, the report goes to output (as the report frame
// writes it to the disk, line ends as line feeds) and, with a folder, the results to its
// three CSV files; returns 0. A job that cannot be analysed gets one line FILE:LINE: message
// (or JOB: message) for each reason on output, as --check lists them, and 1; 2 when one of
// its files cannot be read, when the job or the folder cannot be one, or when the report or
// a CSV file could not be written, with a message on errors.
int analyse_command(const std::string& job_path, std::optional<int> only_case,
                    const std::string& csv_folder, std::ostream& output, std::ostream& errors);

}  // namespace launcher
