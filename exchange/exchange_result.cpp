#include "exchange/exchange_result.h"

#include <algorithm>

namespace exchange {

std::vector<std::string> result_texts(const ExchangeResult& result,
                                      const std::string& exchange_folder,
                                      const std::string& job_folder) {
  std::vector<std::string> texts;
  for (const ExchangeLine& line : result.lines) {
    const jobcheck::Finding& finding = line.finding;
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
