#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "jobcheck/finding_list.h"
#include "platform/failure.h"
#include "platform/files/staged_disk.h"

namespace exchange {

// Where the file of a line lies: among the CSV files, or beside the job.
enum class Folder { exchange, job };

struct ExchangeLine {
  Folder folder;
  jobcheck::Finding finding;  // the file by its name alone; none for a line of its own
  std::size_t left_out = 0;   // on the line that stops a list: how many findings it stands for
};

// What an export or an import did and found, line by line. What it found is one list, and an
// import's job check another: each stops after a screenful, on a line "and N more" that
// stands for the findings left out, wherever they came; the lines about a file as a whole
// (what was written, and why not) are all there.
struct ExchangeResult {
  std::vector<ExchangeLine> lines;
  bool refused = false;  // then nothing was written, but for the files in written
  // Saved before a later file's save failed, when they could not be put back at once: the
  // next reader of the job puts them back.
  std::vector<std::string> written;

  void say(Folder folder, jobcheck::Finding finding);
  void refuse(Folder folder, jobcheck::Finding finding) {
    refused = true;
    say(folder, std::move(finding));
  }
  // A line about a file as a whole: "BRIDGE.MSH: written: 10 nodes and 15 members".
  void tell(Folder folder, const std::string& file, const std::string& message) {
    say(folder, jobcheck::Finding{jobcheck::Severity::fault, file, 0, message});
  }
  // The refusals of a list read on its own, those it left out counted with the others.
  void refuse_all(Folder folder, const jobcheck::FindingList& refusals);
  // A list of its own after a line of its own: the job check's after an import.
  void say_list(Folder folder, const std::string& heading, const jobcheck::FindingList& findings);

 private:
  void count_left_out(Folder folder);

  jobcheck::Screenful screenful_;        // of the list going on
  std::optional<std::size_t> left_out_;  // its line "and N more", once there is one
};

// Each line as FILE:LINE: message, the file in its folder (the folders as the user named
// them, or empty), the same form as the job check's; a line without a file is its message
// alone.
std::vector<std::string> result_texts(const ExchangeResult& result,
                                      const std::string& exchange_folder,
                                      const std::string& job_folder);

// A file written and what it holds: "BRIDGE.MSH", "10 nodes and 15 members".
struct WrittenFile {
  std::string name;
  std::string holds;
};

// The lines for the files of a commit, in their order: "written: ..." for each when all were
// saved; else the failure for the one that failed, and, when some saved before it could not
// be put back at once, what becomes of them and "not written" for the rest. False when one
// failed.
bool tell_commit(ExchangeResult& result, Folder folder, const std::vector<WrittenFile>& files,
                 const platform::StagedDisk::Commit& commit);

// What a refused export or import left: "nothing was written", or "BRIDGE.MSH was written,
// and goes back as it was when the job is next read; the rest were not".
std::string refused_outcome(const ExchangeResult& result);

// "cannot be written: the disk or the file is write-protected (failure 70 at step 2010)";
// without the step when it is 0; the disk's own words for it in place of the code's, when
// there are any.
std::string write_failure(platform::Failure code, int step = 0, const std::string& detail = "");

}  // namespace exchange
