/*
 * Fills a CaseSettings from the text of a settings file, line by line. Each line is cut at its "#"
 * and split at blanks into a name and a value; what no line sets keeps the struct's default, and a
 * setting given twice keeps the later value. The first line that does not fit ends the reading
 * with its number.
 */
#include "tests/support/key_flow/case_settings.h"

#include <sstream>

namespace key_flow {

CaseSettings read_settings(std::string_view text) {
  CaseSettings settings;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string name, value, extra;
    if (!(words >> name)) continue;
    auto fail = [&](const std::string& what) {
      throw NotationError("line " + std::to_string(number) + ": " + what);
    };
    if (!(words >> value)) fail("the setting " + name + " wants a value");
    bool more = static_cast<bool>(words >> extra);
    if (name == "disk") {
      settings.disk_size = value;
      if (more && extra != "read-only") fail("a disk is SIZE or SIZE read-only");
      settings.disk_read_only = more;
      // Only a disk may have a third word, so this looks for a fourth: "disk 64k read-only x"
      // leaves more true and fails below.
      more = static_cast<bool>(words >> extra);
    } else if (name == "job") {
      settings.job = value;
    } else if (name == "option" && value.size() == 1 && value[0] >= '0' && value[0] <= '9') {
      settings.option_digit = value[0] - '0';
    } else if (name == "printer" && (value == "lp" || value == "none")) {
      settings.printer = value == "lp" ? CaseSettings::Printer::lp : CaseSettings::Printer::none;
    } else if (name == "print-time-limit") {
      try {
        settings.print_time_limit = std::stod(value);
      } catch (const std::exception&) {
        fail("print-time-limit wants seconds: " + value);
      }
    } else {
      fail("no setting \"" + name + " " + value + "\"");
    }
    if (more) fail("more than the setting " + name + " takes");
  }
  return settings;
}

}  // namespace key_flow
