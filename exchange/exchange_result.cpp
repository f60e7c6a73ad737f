#include "exchange/exchange_result.h"

#include <algorithm>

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
                 const std::vector<std::string>& saved, const std::string& failed,
                 platform::Failure failure) {
  for (const WrittenFile& file : files) {
    if (std::ranges::find(saved, file.name) != saved.end()) {
      result.tell(folder, file.name, "written: " + file.holds);
    } else if (file.name == failed) {
      result.refuse(folder, {jobcheck::Severity::fault, file.name, 0, write_failure(failure)});
    } else if (!saved.empty() && !failed.empty()) {
      result.tell(folder, file.name, "not written: the save of " + failed + " failed before it");
    }
  }
  if (failed.empty()) return true;
  result.written = saved;
  return false;
}

std::string refused_outcome(const ExchangeResult& result) {
  if (result.written.empty()) return "nothing was written";
  return joined(result.written) + (result.written.size() == 1 ? " was" : " were") +
         " written, the rest were not";
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

std::string write_failure(platform::Failure code, int step) {
  std::string failure = "failure " + std::to_string(code);
  if (step != 0) failure += " at step " + std::to_string(step);
  return "cannot be written: " + std::string(platform::written_failure_words(code)) + " (" +
         failure + ")";
}

}  // namespace exchange
