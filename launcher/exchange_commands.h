#pragma once

#include <ostream>
#include <string>

namespace launcher {

enum class Exchange { to_csv, from_csv };

// volmerik --export JOB [FOLDER] and volmerik --import JOB [FOLDER]: the job's record lists
// out to CSV files in the folder (the job's own when none is given), or back from them. What
// was written, noticed or refused goes to output, one line each as FILE:LINE: message; after
// an import, the job check's list. Returns 0 when it was done, 1 when it was refused (and
// nothing written but the files a failed commit saved before it failed, which errors names),
// 2 when the job or the folder cannot be one, and 2 with a message on errors when the list
// could not be written whole (output already failed before: it is not open, and nothing is
// exported or imported).
int exchange_command(Exchange direction, const std::string& job_path, const std::string& folder,
                     std::ostream& output, std::ostream& errors);

}  // namespace launcher
