#include "launcher/analyse_command.h"

#include <cerrno>
#include <exception>
#include <filesystem>

#include "analysis/job_analysis.h"
#include "analysis/result_csv.h"
#include "analysis/result_report.h"
#include "common/reports/report.h"
#include "jobcheck/unattended_pc.h"
#include "launcher/launch_request.h"
#include "launcher/list_output.h"
#include "launcher/stream_disk.h"

namespace launcher {
namespace {

constexpr int kNotWritten = 2;
constexpr std::string_view kList = "the analysis report";

// The report as the report frame writes it to the disk, on output.
bool write_report(const std::filesystem::path& folder, const analysis::JobAnalysis& analysis,
                  std::ostream& output) {
  StreamDisk stream(output);
  jobcheck::UnattendedPc machine(folder, &stream);
  return common::write_listing(machine.pc(),
                               common::ReportOutput{common::Destination::disk, "standard output"},
                               analysis::result_report(analysis));
}

}  // namespace

int analyse_command(const std::string& job_path, std::optional<int> only_case,
                    const std::string& csv_folder, std::ostream& output, std::ostream& errors) {
  if (!list_output_open(output, errors, kList)) return kNotWritten;
  PreparedLaunch launch = prepare_launch(job_path, 0);
  if (!launch.request) {
    errors << "volmerik: " << launch.refusal << "\n";
    return kNotWritten;
  }
  std::error_code error;
  if (!csv_folder.empty() && !std::filesystem::is_directory(csv_folder, error)) {
    errors << "volmerik: the folder for the CSV files does not exist: " << csv_folder << "\n";
    return kNotWritten;
  }
  const std::filesystem::path& folder = launch.request->folder;
  analysis::JobAnalysis analysis;
  try {
    jobcheck::JobReadings job = jobcheck::read_job(folder, launch.request->block);
    analysis =
        analysis::analyse_job(job, std::filesystem::path(job_path).filename().string(), only_case);
  } catch (const std::exception& failure) {
    errors << "volmerik: the analysis stopped: " << failure.what() << "\n";
    return kNotWritten;
  }
  std::string job_folder = std::filesystem::path(job_path).parent_path().string();
  errno = 0;
  if (int status = analysis.status(); status != 0) {
    for (const jobcheck::Finding& reason : analysis.screening.reasons) {
      output << jobcheck::finding_text(reason, job_folder) << "\n";
    }
    if (!list_written(output, errors, kList)) return kNotWritten;
    return status;
  }
  bool written = write_report(folder, analysis, output);
  if (!list_written(output, errors, kList)) return kNotWritten;
  if (!written) {
    errors << "volmerik: " << kList << " could not be written\n";
    return kNotWritten;
  }
  if (csv_folder.empty()) return 0;
  analysis::CsvFiles csv = analysis::write_result_csv(analysis, csv_folder);
  if (csv.failed.empty()) return 0;
  errors << "volmerik: " << (std::filesystem::path(csv_folder) / csv.failed).string()
         << " cannot be written: " << csv.failure << "\n";
  return kNotWritten;
}

}  // namespace launcher
