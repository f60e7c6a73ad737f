#include "exchange/exchange_result.h"

#include "jobcheck/failure_words.h"

namespace exchange {
namespace {

std::string written_words(platform::Failure code) {
  namespace f = platform::failure;
  switch (code) {
    case f::kPermissionDenied:
      return "the disk or the file is write-protected";
    case f::kDiskFull:
      return "the disk is full";
    case f::kPathFileAccess:
      return "not a plain file: a folder, a device or a pipe";
    default:
      return jobcheck::failure_words(code);
  }
}

}  // namespace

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
  return "cannot be written: " + written_words(code) + " (" + failure + ")";
}

}  // namespace exchange
