#include "launcher/picture_command.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <memory>

#include "analysis/job_analysis.h"
#include "jobcheck/finding.h"
#include "jobcheck/job_files.h"
#include "launcher/job_pictures.h"
#include "launcher/launch_request.h"
#include "launcher/list_output.h"
#include "picture/picture_viewer.h"
#include "platform/display/graphics_screen.h"
#include "platform/files/file_disk.h"
#include "platform/terminal/screen_capture.h"

namespace launcher {
namespace {

constexpr int kCannotBe = 1;
constexpr int kNotWritten = 2;
constexpr int kTerminalMode = 9;  // what the terminal's pictures are drawn in
constexpr std::string_view kList = "the line of the picture";

// A file of the job that the picture needs and that cannot be read: its reader's words.
bool told_unreadable(const jobcheck::FileReading& file, const std::string& job_folder,
                     std::ostream& errors) {
  if (file.usable()) return false;
  for (const jobcheck::Finding& problem : file.problems) {
    if (problem.severity == jobcheck::Severity::unreadable) {
      errors << jobcheck::finding_text(problem, job_folder) << "\n";
    }
  }
  return true;
}

// The picture's drawing, with the status it ends with when there is none.
struct Chosen {
  std::unique_ptr<picture::Drawing> drawing;
  const picture::Structure* structure = nullptr;
  std::string holds;  // "case 1 of 2, its loads"
  int status = 0;
};

Chosen loads_of(const jobcheck::JobReadings& job, std::optional<int> only_case,
                const std::string& job_folder, std::ostream& errors) {
  Chosen chosen;
  if (told_unreadable(job.loads.file, job_folder, errors)) {
    chosen.status = kNotWritten;
    return chosen;
  }
  const int count = job.loads.cases.case_count();
  const int number = only_case.value_or(1);
  if (number > count) {
    errors << "volmerik: there is no load case " << number << ": " << job.loads.file.name << " has "
           << count << "\n";
    chosen.status = kCannotBe;
    return chosen;
  }
  auto loads = std::make_unique<picture::LoadsPicture>(
      loads_picture(job, static_cast<std::size_t>(number - 1)));
  chosen.structure = &loads->structure();
  chosen.holds = "case " + std::to_string(number) + " of " + std::to_string(count) + ", its loads";
  chosen.drawing = std::move(loads);
  return chosen;
}

Chosen results_of(const jobcheck::JobReadings& job, const std::string& job_path,
                  std::optional<int> only_case, PictureKind kind, std::ostream& output) {
  Chosen chosen;
  analysis::JobAnalysis analysis =
      analysis::analyse_job(job, std::filesystem::path(job_path).filename().string(), only_case);
  if (int status = analysis.status(); status != 0) {
    std::string job_folder = std::filesystem::path(job_path).parent_path().string();
    for (const jobcheck::Finding& reason : analysis.screening.reasons) {
      output << jobcheck::finding_text(reason, job_folder) << "\n";
    }
    chosen.status = status;
    return chosen;
  }
  auto results = std::make_unique<picture::ResultsPicture>(results_picture(job, analysis));
  if (kind == PictureKind::moments) results->take_key(platform::Key::character('m'));
  const int number = analysis.results.front().number;
  chosen.structure = &results->structure();
  chosen.holds = "case " + std::to_string(number) + " of " +
                 std::to_string(analysis.load_case_count) +
                 (kind == PictureKind::moments ? ", its bending moments" : ", its deflected shape");
  chosen.drawing = std::move(results);
  return chosen;
}

// The PNG through the all-or-nothing save; why not on errors.
bool saved(const std::string& png_path, const std::string& bytes, std::ostream& errors) {
  platform::FileDisk disk;
  platform::Failure failed = disk.write_whole(png_path, bytes);
  if (!failed) return true;
  std::string detail = disk.take_failure_detail();
  errors << "volmerik: " << png_path
         << " cannot be written: " << platform::written_failure_words(failed)
         << (detail.empty() ? "" : " (" + detail + ")") << "\n";
  return false;
}

}  // namespace

int picture_command(const std::string& job_path, std::optional<int> only_case, PictureKind kind,
                    const std::string& png_path, std::ostream& output, std::ostream& errors) {
  if (!list_output_open(output, errors, kList)) return kNotWritten;
  PreparedLaunch launch = prepare_launch(job_path, 0);
  if (!launch.request) {
    errors << "volmerik: " << launch.refusal << "\n";
    return kNotWritten;
  }
  const std::string job_folder = std::filesystem::path(job_path).parent_path().string();
  Chosen chosen;
  try {
    jobcheck::JobReadings job = jobcheck::read_job(launch.request->folder, launch.request->block);
    if (told_unreadable(job.mesh.file, job_folder, errors)) return kNotWritten;
    chosen = kind == PictureKind::loads ? loads_of(job, only_case, job_folder, errors)
                                        : results_of(job, job_path, only_case, kind, output);
  } catch (const std::exception& failure) {
    errors << "volmerik: the picture stopped: " << failure.what() << "\n";
    return kNotWritten;
  }
  if (!chosen.drawing) {
    if (!list_written(output, errors, kList)) return kNotWritten;
    return chosen.status;
  }
  platform::display::GraphicsScreen screen;
  screen.set_mode(*platform::display::graphics_mode(kTerminalMode));
  picture::draw_picture(screen, picture::structure_box(*chosen.structure), *chosen.drawing, {});
  std::optional<std::string> png = platform::terminal::picture_png(screen, kPictureWidth);
  if (!png) {
    errors << "volmerik: the picture could not be made into a PNG\n";
    return kNotWritten;
  }
  if (!saved(png_path, *png, errors)) return kNotWritten;
  errno = 0;
  output << png_path << ": " << chosen.holds << "\n";
  if (!list_written(output, errors, kList)) return kNotWritten;
  return 0;
}

}  // namespace launcher
