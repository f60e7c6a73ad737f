#include "exchange/exchange_result.h"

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

std::string write_failure(platform::Failure code, int step) {
  std::string failure = "failure " + std::to_string(code);
  if (step != 0) failure += " at step " + std::to_string(step);
  return "cannot be written: " + std::string(platform::written_failure_words(code)) + " (" +
         failure + ")";
}

}  // namespace exchange
