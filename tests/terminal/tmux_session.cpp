#include "tests/terminal/tmux_session.h"

#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "tests/terminal/command_output.h"

namespace terminal_test {
namespace {

std::string tmux_binary() {
  return "tmux";
}

}  // namespace

TmuxSession::TmuxSession(const std::filesystem::path& folder, std::vector<std::string> command,
                         int columns, int rows)
    : socket_(folder / "tmux.socket") {
  std::vector<std::string> arguments = {"-f",
                                        "/dev/null",
                                        "new-session",
                                        "-d",
                                        "-x",
                                        std::to_string(columns),
                                        "-y",
                                        std::to_string(rows),
                                        "-c",
                                        folder.string(),
                                        "env",
                                        "LANG=C.UTF-8",
                                        "LC_ALL=C.UTF-8"};
  arguments.insert(arguments.end(), command.begin(), command.end());
  bool ok = false;
  tmux(arguments, &ok);
  if (!ok) throw std::runtime_error("tmux did not start the session");
  // The pane stays when the program ends, so that its last screen can be read.
  tmux({"set-option", "-g", "remain-on-exit", "on"});
}

TmuxSession::~TmuxSession() {
  tmux({"kill-server"});
}

std::string TmuxSession::tmux(std::vector<std::string> arguments, bool* ok) {
  arguments.insert(arguments.begin(), {tmux_binary(), "-S", socket_.string()});
  CommandOutput output = command_output(std::move(arguments));
  if (ok != nullptr) *ok = output.ok;
  return output.text;
}

void TmuxSession::send_keys(const std::vector<std::string>& keys) {
  std::vector<std::string> arguments = {"send-keys"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  tmux(arguments);
}

std::vector<std::string> TmuxSession::rows() {
  std::istringstream lines(tmux({"capture-pane", "-p"}));
  std::vector<std::string> result;
  for (std::string line; std::getline(lines, line);) {
    line.erase(line.find_last_not_of(' ') + 1);
    result.push_back(line);
  }
  return result;
}

std::string TmuxSession::screen_text() {
  std::string text;
  for (const std::string& row : rows()) text += row + "\n";
  return text;
}

bool TmuxSession::wait_for(const std::function<bool(const std::vector<std::string>&)>& condition,
                           std::chrono::milliseconds deadline) {
  auto until = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    if (condition(rows())) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    // tmux has no way to wait for a change of the pane; a short pause between looks.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool TmuxSession::wait_for_text(const std::string& text, std::chrono::milliseconds deadline) {
  return wait_for(
      [&](const std::vector<std::string>& rows) {
        for (const std::string& row : rows) {
          if (row.find(text) != std::string::npos) return true;
        }
        return false;
      },
      deadline);
}

bool TmuxSession::alive() {
  return tmux({"display-message", "-p", "#{pane_dead}"}).rfind("0", 0) == 0;
}

}  // namespace terminal_test
