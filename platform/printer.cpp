/*
 * Prints a report by running lp with the job as its input. print() asks ready() first, so a
 * missing command is reported before anything is started. How the command ended then decides the
 * failure code, and a one-line reason is left in detail_ for the caller to take.
 */
#include "platform/printer.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/command_run.h"

namespace platform {
namespace {

constexpr const char* kPrintCommand = "lp";

bool on_path(const char* command) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  // The end itself is a valid start, so an empty last entry counts as the current folder: "/bin:"
  // has size 5, and the second pass starts at 5.
  while (start <= folders.size()) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + command;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// The screen shows the PC's own characters: what is not plain ASCII in the command's words
// (a translation, say) is shown as a question mark.
std::string plain(std::string text) {
  for (char& c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte >= 127) c = '?';
  }
  return text;
}

std::string detail_of(const CommandEnd& end, double time_limit) {
  std::string command = kPrintCommand;
  switch (end.how) {
    case CommandEnd::How::not_started:
      return command + " could not be started: " + std::strerror(end.number);
    case CommandEnd::How::out_of_time:
      // Rounded up, so that a limit of 0.5 reads as 1 s and not 0 s.
      return command + " did not finish in time (" +
             std::to_string(static_cast<int>(std::ceil(time_limit))) + " s)";
    case CommandEnd::How::killed_by_signal:
      return command + " was ended by signal " + std::to_string(end.number);
    case CommandEnd::How::exited:
      break;
  }
  // The command's own words are preferred; the bare status is used when it said nothing.
  if (!end.said.empty()) return plain(end.said);
  return command + " ended with status " + std::to_string(end.number);
}

}  // namespace

Failure PrintQueue::ready() {
  if (on_path(kPrintCommand)) return failure::kNone;
  detail_ = std::string("There is no print command (") + kPrintCommand + ") on this system";
  return failure::kDeviceUnavailable;
}

Failure PrintQueue::print(std::string_view job) {
  if (Failure failed = ready()) return failed;
  CommandEnd end = run_command({kPrintCommand, "-s"}, job, time_limit_);
  if (end.how == CommandEnd::How::exited && end.number == 0) return failure::kNone;
  detail_ = detail_of(end, time_limit_);
  // A command that did start gives the timeout code however it failed, a nonzero status included.
  return end.how == CommandEnd::How::not_started ? failure::kDeviceUnavailable
                                                 : failure::kDeviceTimeout;
}

}  // namespace platform
