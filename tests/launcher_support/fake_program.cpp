// Writes what it was started with to fake_program_report.txt in its working folder, one
// "key value" line each, and ends with the option digit of its block as its exit status
// (digit 9: ended by SIGTERM instead; digit 8: it first sends its launcher SIGTERM).

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace {

std::string mode_of(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return "missing";
  char text[8];
  std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(status.st_mode & 07777));
  return text;
}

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
  std::ofstream report("fake_program_report.txt");
  report << "argc " << argc << "\n";
  for (int i = 0; i < argc; ++i) report << "argv" << i << " " << argv[i] << "\n";
  report << "cwd " << std::filesystem::current_path().string() << "\n";
  report << "sigint " << disposition(SIGINT) << "\n";
  report << "sigquit " << disposition(SIGQUIT) << "\n";
  report << "held " << held_signals() << "\n";
  if (argc < 2) return 99;
  std::filesystem::path block_path(argv[1]);
  report << "block_mode " << mode_of(block_path) << "\n";
  report << "folder_mode " << mode_of(block_path.parent_path()) << "\n";
  std::ifstream in(block_path, std::ios::binary);
  std::string block((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  report << "block " << hex(block) << "\n";
  report.close();
  if (block.size() < 22 || block[21] < '0' || block[21] > '9') return 99;
  if (block[21] == '9') ::raise(SIGTERM);
  if (block[21] == '8') ::kill(::getppid(), SIGTERM);
  return block[21] - '0';
}
