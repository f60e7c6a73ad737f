#include "launcher/suite_menu.h"

#include <exception>

#include "analysis/job_analysis.h"
#include "analysis/result_report.h"
#include "common/reports/listing.h"
#include "common/screens/prompts.h"
#include "exchange/export_job.h"
#include "exchange/import_job.h"
#include "jobcheck/check_report.h"
#include "launcher/check_command.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace launcher {
namespace {

constexpr int kTitleRow = 3;
constexpr int kTitleColumn = 31;
constexpr std::string_view kTitle = "VOLMERIK Main Menu";
constexpr int kJobRow = 6;
constexpr int kLabelColumn = 15;
constexpr int kFirstChoiceRow = 10;
constexpr int kChoiceColumn = 20;
constexpr int kAvailabilityColumn = 55;
constexpr int kPromptRow = 23;
constexpr char kRuleCharacter = '\xCD';
constexpr char kCheckKey = '4';
constexpr char kExportKey = '5';
constexpr char kImportKey = '6';
constexpr char kAnalyseKey = '7';

namespace step {
inline constexpr int kOpenExchangeList = 6010;
inline constexpr int kWriteExchangeList = 6020;
inline constexpr int kCloseExchangeList = 6030;
inline constexpr int kOpenRefusalList = 6040;
inline constexpr int kWriteRefusalList = 6050;
inline constexpr int kCloseRefusalList = 6060;
}  // namespace step

// The job's path as the terminal shows it, fitted after its label: its start cut off when it
// does not fit.
std::string shown_path(const std::string& path, std::size_t room) {
  std::string shown = platform::cp437_from_utf8(path);
  if (shown.size() <= room) return shown;
  return "..." + shown.substr(shown.size() - (room - 3));
}

// A notice names files in the terminal's text too.
std::string fitted(const std::string& text) {
  std::string shown = platform::cp437_from_utf8(text);
  shown.resize(platform::TextScreen::kColumns, ' ');
  return shown;
}

// What an export or an import says quotes CSV cells in UTF-8 and the job's records in the
// PC's own characters: each as the PC shows it.
std::vector<std::string> shown_texts(const exchange::ExchangeResult& result) {
  std::vector<std::string> texts = exchange::result_texts(result, "", "");
  for (std::string& text : texts) {
    if (platform::is_utf8(text)) text = platform::cp437_from_utf8(text);
  }
  return texts;
}

}  // namespace

void SuiteMenu::draw(platform::Pc& pc) const {
  pc.screen.set_colour(7, 0);
  pc.screen.clear();
  common::fast_print(pc, kTitleRow, kTitleColumn, kTitle);
  common::fast_print(pc, kTitleRow + 1, kTitleColumn, std::string(kTitle.size(), kRuleCharacter));

  std::string job_label = "Job:    ";
  std::size_t room = platform::TextScreen::kColumns - (kLabelColumn - 1) - job_label.size();
  common::fast_print(pc, kJobRow, kLabelColumn, job_label + shown_path(job_path_, room));
  common::fast_print(pc, kJobRow + 1, kLabelColumn, "Option: " + std::to_string(option_digit_));

  int row = kFirstChoiceRow;
  for (const ProgramEntry& entry : suite_programs()) {
    std::string line = std::string(1, entry.menu_key) + ") " + std::string(entry.name) + "  - " +
                       std::string(entry.purpose);
    common::fast_print(pc, row, kChoiceColumn, line);
    if (!programs_.available(entry.program)) {
      common::fast_print(pc, row, kAvailabilityColumn, "(not available)");
    }
    row += 2;
  }
  // The job's own commands stand together.
  common::fast_print(pc, row, kChoiceColumn,
                     std::string(1, kCheckKey) + ") CHECK    - the job's three files together");
  common::fast_print(pc, row + 1, kChoiceColumn,
                     std::string(1, kExportKey) + ") EXPORT   - its record lists to CSV files");
  common::fast_print(pc, row + 2, kChoiceColumn,
                     std::string(1, kImportKey) + ") IMPORT   - the CSV files back into the job");
  common::fast_print(pc, row + 3, kChoiceColumn,
                     std::string(1, kAnalyseKey) + ") ANALYZE  - the structure under its loads");
  common::fast_print(pc, row + 5, kChoiceColumn, "0) Quit");
  common::fast_print(pc, kPromptRow, kChoiceColumn, "Press the number of your choice.");
  show_notice(pc);
}

void SuiteMenu::show_notice(platform::Pc& pc) const {
  common::fast_print(pc, common::kStatusRow, 1, fitted(notice_));
}

std::optional<SuiteProgram> SuiteMenu::choose(platform::Pc& pc) {
  // F12 on the menu's own screens saves beside the job, as in the programs.
  PreparedLaunch launch = prepare_launch(job_path_, option_digit_);
  if (launch.request) {
    pc.display.set_capture_stem(
        (launch.request->folder / launch.request->block.capture_stem()).string());
  }
  draw(pc);
  for (;;) {
    platform::Key key = pc.keyboard.wait_key();
    if (!notice_.empty()) {
      notice_.clear();
      show_notice(pc);
    }
    if (key.is_extended()) continue;
    if (key.code == '0') return std::nullopt;
    if (key.code == kCheckKey) {
      check_job(pc);
      draw(pc);
      continue;
    }
    if (key.code == kAnalyseKey) {
      analyse_job(pc);
      draw(pc);
      continue;
    }
    if (key.code == kExportKey || key.code == kImportKey) {
      exchange(pc, key.code == kExportKey ? Exchange::to_csv : Exchange::from_csv);
      draw(pc);
      continue;
    }
    for (const ProgramEntry& entry : suite_programs()) {
      if (key.code != entry.menu_key) continue;
      if (programs_.available(entry.program)) return entry.program;
      notice_ = std::string(entry.name) + " is not available: it has not been built.";
      show_notice(pc);
    }
  }
}

void SuiteMenu::check_job(platform::Pc& pc) {
  PreparedLaunch launch = prepare_launch(job_path_, option_digit_);
  if (!launch.request) {
    notice_ = launch.refusal;
    return;
  }
  const common::LaunchBlock& block = launch.request->block;
  jobcheck::FindingList findings = job_check_findings(launch.request->folder, block);
  std::string base_path = (launch.request->folder / block.base_name()).string();
  std::string job_name = std::filesystem::path(job_path_).filename().string();
  if (!jobcheck::report_job_check(pc, base_path, job_name, findings)) {
    notice_ = "The job check's list could not be written.";
  }
}

void SuiteMenu::analyse_job(platform::Pc& pc) {
  PreparedLaunch launch = prepare_launch(job_path_, option_digit_);
  if (!launch.request) {
    notice_ = launch.refusal;
    return;
  }
  const common::LaunchBlock& block = launch.request->block;
  std::string job_name = std::filesystem::path(job_path_).filename().string();
  analysis::JobAnalysis analysis;
  try {
    analysis = analysis::analyse_job(jobcheck::read_job(launch.request->folder, block), job_name);
  } catch (const std::exception& failure) {
    notice_ = std::string("The analysis stopped: ") + failure.what();
    return;
  }
  if (analysis.status() != 0) {
    std::vector<std::string> reasons;
    for (const jobcheck::Finding& reason : analysis.screening.reasons) {
      reasons.push_back(jobcheck::finding_text(reason, ""));
    }
    common::show_listing(
        pc, {"",
             "",
             job_name,
             "Analysis of " + job_name + ": it cannot be analysed, for " +
                 jobcheck::counted(reasons.size(), "reason"),
             reasons,
             {step::kOpenRefusalList, step::kWriteRefusalList, step::kCloseRefusalList}});
    return;
  }
  std::string base_path = (launch.request->folder / block.base_name()).string();
  if (!common::report_listing(pc, base_path, analysis::result_report(analysis))) {
    notice_ = "The analysis report could not be written.";
  }
}

void SuiteMenu::exchange(platform::Pc& pc, Exchange direction) {
  PreparedLaunch launch = prepare_launch(job_path_, option_digit_);
  if (!launch.request) {
    notice_ = launch.refusal;
    return;
  }
  bool to_csv = direction == Exchange::to_csv;
  std::string job_name = std::filesystem::path(job_path_).filename().string();
  if (!to_csv) {
    pc.screen.clear();
    common::fast_print(pc, 10, kChoiceColumn, "IMPORT puts the records of the CSV files beside");
    common::fast_print(pc, 11, kChoiceColumn, "the job in place of those its files hold now.");
    common::fast_print(pc, 13, kChoiceColumn, "Do you want to import them? Y/N ");
    if (!common::ask_yes(pc)) return;
  }
  const std::filesystem::path& folder = launch.request->folder;
  exchange::ExchangeResult result;
  try {
    result = to_csv ? exchange::export_job(folder, launch.request->block, folder)
                    : exchange::import_job(folder, launch.request->block, folder);
  } catch (const std::exception& failure) {
    notice_ = std::string(to_csv ? "The export" : "The import") + " stopped: " + failure.what();
    return;
  }
  std::string heading = to_csv ? "Export of " + job_name + " to CSV files: "
                               : "Import of the CSV files into " + job_name + ": ";
  heading += result.refused ? "refused, " + exchange::refused_outcome(result) : "done";
  common::show_listing(
      pc, {"",
           "",
           job_name,
           heading,
           shown_texts(result),
           {step::kOpenExchangeList, step::kWriteExchangeList, step::kCloseExchangeList}});
}

int SuiteMenu::start(SuiteProgram program) {
  std::string name(program_entry(program).name);
  PreparedLaunch launch = prepare_launch(job_path_, option_digit_);
  if (!launch.request) {
    notice_ = launch.refusal;
    return 0;
  }
  RunResult result = programs_.start(program, *launch.request);
  if (!result.started) {
    notice_ = name + " could not be started: " + result.problem;
  } else if (result.end_signal != 0) {
    notice_ = killed_notice(name, result.end_signal) + ".";
  } else if (result.status != 0) {
    notice_ = name + " ended with status " + std::to_string(result.status) + ".";
  }
  return result.stop_signal;
}

int SuiteMenu::run(const OpenConsole& open_console) {
  for (;;) {
    std::optional<SuiteProgram> chosen;
    {
      std::unique_ptr<Console> console = open_console();
      chosen = choose(console->pc());
    }
    if (!chosen) return 0;
    if (int stop_signal = start(*chosen)) return 128 + stop_signal;
  }
}

}  // namespace launcher
