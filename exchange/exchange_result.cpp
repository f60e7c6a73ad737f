#include "exchange/exchange_result.h"

#include <algorithm>

#include "platform/joined_names.h"

namespace exchange {

void ExchangeResult::say(Folder folder, jobcheck::Finding finding) {
  if (screenful_.shows(finding)) {
    lines.push_back({folder, std::move(finding)});
  } else {
    count_left_out(folder);
  }
}

void ExchangeResult::refuse_all(Folder folder, const jobcheck::FindingList& refusals) {
  for (const jobcheck::Finding& refusal : refusals) refuse(folder, refusal);
  if (refusals.left_out() == 0) return;
  screenful_.leave_out(refusals.left_out());
  count_left_out(folder);
}

void ExchangeResult::say_list(Folder folder, const std::string& heading,
                              const jobcheck::FindingList& findings) {
  screenful_ = {};
  left_out_.reset();
  say(folder, {jobcheck::Severity::fault, "", 0, heading});
  for (const jobcheck::Finding& finding : findings) say(folder, finding);
  if (findings.left_out() == 0) return;
  screenful_.leave_out(findings.left_out());
  count_left_out(folder);
}

void ExchangeResult::count_left_out(Folder folder) {
  if (!left_out_) {
    left_out_ = lines.size();
    lines.push_back({folder, {}, 0});
  }
  lines[*left_out_].left_out = screenful_.left_out();
}

std::vector<std::string> result_texts(const ExchangeResult& result,
                                      const std::string& exchange_folder,
                                      const std::string& job_folder) {
  std::vector<std::string> texts;
  for (const ExchangeLine& line : result.lines) {
    const jobcheck::Finding& finding = line.finding;
    if (line.left_out > 0) {
      texts.push_back(jobcheck::left_out_text(line.left_out));
      continue;
    }
    if (finding.file.empty()) {
      texts.push_back(finding.message);
      continue;
    }
    texts.push_back(jobcheck::finding_text(
        finding, line.folder == Folder::exchange ? exchange_folder : job_folder));
  }
  return texts;
}

bool tell_commit(ExchangeResult& result, Folder folder, const std::vector<WrittenFile>& files,
                 const platform::StagedDisk::Commit& commit) {
  const std::vector<std::string>& saved = commit.saved;
  for (const WrittenFile& file : files) {
    bool was_saved = std::ranges::find(saved, file.name) != saved.end();
    if (was_saved && commit.failed.empty()) {
      result.tell(folder, file.name, "written: " + file.holds);
    } else if (was_saved) {
      result.tell(folder, file.name,
                  "written: " + file.holds + ", and goes back as it was when the job is next read");
    } else if (file.name == commit.failed) {
      result.refuse(folder, {jobcheck::Severity::fault, file.name, 0,
                             write_failure(commit.failure, 0, commit.detail)});
    } else if (!saved.empty() && !commit.failed.empty()) {
      result.tell(folder, file.name,
                  "not written: the save of " + commit.failed + " failed before it");
    }
  }
  if (commit.failed.empty()) return true;
  result.written = saved;
  return false;
}

std::string refused_outcome(const ExchangeResult& result) {
  if (result.written.empty()) return "nothing was written";
  return platform::joined(result.written) +
         (result.written.size() == 1 ? " was written, and goes back as it was"
                                     : " were written, and go back as they were") +
         " when the job is next read; the rest were not";
}

std::string write_failure(platform::Failure code, int step, const std::string& detail) {
  std::string failure = "failure " + std::to_string(code);
  if (step != 0) failure += " at step " + std::to_string(step);
  std::string words = detail.empty() ? std::string(platform::written_failure_words(code)) : detail;
  return "cannot be written: " + words + " (" + failure + ")";
}

}  // namespace exchange
