// Writes what it was started with to fake_program_report.txt in its working folder, one
// "key value" line each, and ends with the option digit of its block as its exit status
// (digit 9: ended by SIGTERM instead; digit 8: it first sends its launcher SIGTERM; digit 5:
// it waits for a SIGTERM or SIGHUP and adds "stopped_by" and its number).

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string disposition(int signal_number) {
  struct sigaction action {};
  ::sigaction(signal_number, nullptr, &action);
  if (action.sa_handler == SIG_IGN) return "ignored";
  return action.sa_handler == SIG_DFL ? "default" : "caught";
}

std::string held_signals() {
  sigset_t held;
  ::sigprocmask(SIG_BLOCK, nullptr, &held);
  for (int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
    if (sigismember(&held, signal_number)) return "some";
  }
  return "none";
}

// The descriptors above the standard three that the program was started with.
std::string inherited_descriptors() {
  std::vector<int> listed;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    listed.push_back(std::stoi(entry.path().filename().string()));
  }
  std::sort(listed.begin(), listed.end());
  std::string numbers;
  // The listing's own descriptor is closed by now.
  for (int fd : listed) {
    if (fd > 2 && ::fcntl(fd, F_GETFD) != -1) numbers += std::to_string(fd) + ",";
  }
  return numbers;
}

std::string hex(const std::string& bytes) {
  std::string text;
  char pair[3];
  for (unsigned char byte : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", byte);
    text += pair;
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::string held = held_signals();
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGHUP);
  ::sigprocmask(SIG_BLOCK, &stops, nullptr);
  std::string descriptors = inherited_descriptors();
  std::ofstream report("fake_program_report.txt");
  report << "descriptors " << descriptors << "\n";
  report << "argc " << argc << "\n";
  for (int i = 0; i < argc; ++i) report << "argv" << i << " " << argv[i] << "\n";
  report << "cwd " << std::filesystem::current_path().string() << "\n";
  report << "sigint " << disposition(SIGINT) << "\n";
  report << "sigquit " << disposition(SIGQUIT) << "\n";
  report << "held " << held << "\n";
  if (argc < 2) return 99;
  std::filesystem::path block_path(argv[1]);
  std::ifstream in(block_path, std::ios::binary);
  std::string block((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  report << "block " << hex(block) << "\n";
  report.close();
  if (block.size() < 22 || block[21] < '0' || block[21] > '9') return 99;
  if (block[21] == '5') {
    int stopped_by = 0;
    sigwait(&stops, &stopped_by);
    std::ofstream("fake_program_report.txt", std::ios::app) << "stopped_by " << stopped_by << "\n";
  }
  ::sigprocmask(SIG_UNBLOCK, &stops, nullptr);
  if (block[21] == '9') ::raise(SIGTERM);
  if (block[21] == '8') ::kill(::getppid(), SIGTERM);
  return block[21] - '0';
}
