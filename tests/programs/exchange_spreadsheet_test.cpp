// A real spreadsheet between export and import: LibreOffice Calc, headless, takes the sample
// job's CSV files into its own documents and writes them out again as CSV, once with commas
// and once as it does in a locale with a decimal comma; the import of each gives the job's
// files byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/exchange_commands.h"
#include "platform/command_run.h"
#include "tests/support/disk_files.h"
#include "tests/support/example_jobs.h"
#include "tests/support/temp_folder.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;
using launcher::Exchange;

// Its first start makes the profile, which takes a while on a slow machine.
constexpr double kConversionSeconds = 300;

std::vector<std::string> files_in(const fs::path& folder, const std::string& ending) {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().string().ends_with(ending)) files.push_back(entry.path().string());
  }
  return files;
}

class SpreadsheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(SUITE_SOFFICE).empty()) GTEST_SKIP() << "LibreOffice is not installed";
    test_support::copy_example_job(job.path(), "PORTAL", "PORTAL");
  }

  // One run of the spreadsheet over all the files, in a profile of the test's own and with
  // the locale given (empty: the one it was started with).
  void convert(const std::string& locale, const std::vector<std::string>& options,
               const std::vector<std::string>& files) {
    std::vector<std::string> command = {"env"};
    if (!locale.empty()) command.insert(command.end(), {"LANG=" + locale, "LC_ALL=" + locale});
    command.insert(
        command.end(),
        {SUITE_SOFFICE, "-env:UserInstallation=file://" + (work.path() / "profile").string(),
         "--headless", "--norestore"});
    command.insert(command.end(), options.begin(), options.end());
    command.insert(command.end(), files.begin(), files.end());
    platform::CommandEnd end = platform::run_command(command, "", kConversionSeconds);
    ASSERT_EQ(end.how, platform::CommandEnd::How::exited) << end.said;
    ASSERT_EQ(end.number, 0) << end.said;
  }

  fs::path folder(const std::string& name) {
    fs::path path = work.path() / name;
    fs::create_directories(path);
    return path;
  }

  std::vector<std::string> data_files() const {
    std::vector<std::string> bytes;
    for (const char* type : {"MSH", "LDS", "PRP"}) {
      bytes.push_back(test_support::file_bytes(job.path() / (std::string("PORTAL.") + type)));
    }
    return bytes;
  }

  int exchange(Exchange direction, const fs::path& csv_folder, std::string& said) {
    std::ostringstream output, errors;
    int status = launcher::exchange_command(direction, (job.path() / "PORTAL.JOB").string(),
                                            csv_folder.string(), output, errors);
    said = output.str() + errors.str();
    return status;
  }

  test_support::TempFolder job;
  test_support::TempFolder work;
};

TEST_F(SpreadsheetTest, TheSampleJobComesBackByteForByteThroughLibreOfficeCalc) {
  std::vector<std::string> before = data_files();
  std::string said;
  fs::path exported = folder("exported");
  ASSERT_EQ(exchange(Exchange::to_csv, exported, said), 0) << said;

  // Opened as a user opens a CSV file: comma-separated UTF-8, numbers taken as numbers.
  fs::path documents = folder("ods");
  std::vector<std::string> open = {"--infilter=CSV:44,34,76,1,,1033,false,false", "--convert-to",
                                   "ods", "--outdir", documents.string()};
  convert("", open, files_in(exported, ".csv"));
  ASSERT_EQ(files_in(documents, ".ods").size(), 6u);

  fs::path commas = folder("commas");
  convert(
      "",
      {"--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir", commas.string()},
      files_in(documents, ".ods"));
  fs::path semicolons = folder("semicolons");
  convert("de_DE.UTF-8",
          {"--convert-to", "csv:Text - txt - csv (StarCalc):59,34,76,1", "--outdir",
           semicolons.string()},
          files_in(documents, ".ods"));
  // The spreadsheet wrote them its own way: quoted texts and plain numbers, and in the German
  // locale semicolons and decimal commas.
  EXPECT_NE(
      test_support::file_bytes(commas / "PORTAL-properties.csv").find("\"HEB200\",78.5,210000000,"),
      std::string::npos);
  EXPECT_NE(test_support::file_bytes(semicolons / "PORTAL-properties.csv")
                .find("\"HEB200\";78,5;210000000;"),
            std::string::npos);

  for (const fs::path& from : {commas, semicolons}) {
    ASSERT_EQ(exchange(Exchange::from_csv, from, said), 0) << said;
    EXPECT_EQ(data_files(), before) << from;
    EXPECT_NE(said.find("job check: no faults"), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace exchange
