#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace terminal_test {

// A program in a detached tmux session on a server of the test's own: keys go in with
// send-keys, the screen comes out with capture-pane, as tmux itself shows it.
class TmuxSession {
 public:
  // The command runs in the folder with a UTF-8 locale, in a window of that size.
  TmuxSession(const std::filesystem::path& folder, std::vector<std::string> command, int columns,
              int rows);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by tmux's names: "v", "Enter", "Escape", "F12".
  void send_keys(const std::vector<std::string>& keys);
  // The pane's rows as UTF-8, trailing blanks removed.
  std::vector<std::string> rows();
  std::string screen_text();
  bool wait_for(const std::function<bool(const std::vector<std::string>&)>& condition,
                std::chrono::milliseconds deadline = std::chrono::seconds(20));
  bool wait_for_text(const std::string& text,
                     std::chrono::milliseconds deadline = std::chrono::seconds(20));
  // Whether the program still runs in the pane.
  bool alive();

 private:
  std::string tmux(std::vector<std::string> arguments, bool* ok = nullptr);
  std::filesystem::path socket_;
};

}  // namespace terminal_test
