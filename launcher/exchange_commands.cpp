#include "launcher/exchange_commands.h"

#include <cerrno>
#include <exception>
#include <filesystem>

#include "exchange/export_job.h"
#include "exchange/import_job.h"
#include "launcher/launch_request.h"
#include "launcher/list_output.h"

namespace launcher {

int exchange_command(Exchange direction, const std::string& job_path, const std::string& folder,
                     std::ostream& output, std::ostream& errors) {
  std::string_view list = direction == Exchange::to_csv ? "the export's list" : "the import's list";
  if (!list_output_open(output, errors, list)) return 2;
  PreparedLaunch launch = prepare_launch(job_path, 0);
  if (!launch.request) {
    errors << "volmerik: " << launch.refusal << "\n";
    return 2;
  }
  std::filesystem::path exchange_folder =
      folder.empty() ? launch.request->folder : std::filesystem::path(folder);
  std::error_code error;
  if (!std::filesystem::is_directory(exchange_folder, error)) {
    errors << "volmerik: the folder for the CSV files does not exist: " << folder << "\n";
    return 2;
  }
  exchange::ExchangeResult result;
  try {
    const common::LaunchBlock& block = launch.request->block;
    result = direction == Exchange::to_csv
                 ? exchange::export_job(launch.request->folder, block, exchange_folder)
                 : exchange::import_job(launch.request->folder, block, exchange_folder);
  } catch (const std::exception& failure) {
    errors << "volmerik: stopped: " << failure.what() << "\n";
    return 2;
  }
  std::string job_folder = std::filesystem::path(job_path).parent_path().string();
  errno = 0;
  for (const std::string& text :
       exchange::result_texts(result, folder.empty() ? job_folder : folder, job_folder)) {
    output << text << "\n";
  }
  if (!list_written(output, errors, list)) return 2;
  if (!result.refused) return 0;
  errors << "volmerik: " << (direction == Exchange::to_csv ? "export" : "import")
         << " refused: " << exchange::refused_outcome(result) << "\n";
  return 1;
}

}  // namespace launcher
