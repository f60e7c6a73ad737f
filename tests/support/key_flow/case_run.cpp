/*
 * Plays a case folder against the program its parent folder names and reports differences as test
 * failures. run_case reads the keys, screens and settings, checks that they fit together and hands
 * them to CaseRun. That prepares a temporary job folder, disk and printer, queues the steps on a
 * scripted machine as key presses and callbacks, and runs the program. The see checks and actions
 * happen during the run; held messages, files and printed jobs are compared afterwards, from the
 * waits the machine recorded and from the folders.
 */
#include "tests/support/key_flow/case_run.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "briskan/briskan.h"
#include "platform/cp437.h"
#include "platform/printer.h"
#include "platform/scripted/scripted_pc.h"
#include "quendol/quendol.h"
#include "tarvelo/tarvelo.h"
#include "tests/support/disk_files.h"
#include "tests/support/environment_variable.h"
#include "tests/support/key_flow/case_settings.h"
#include "tests/support/key_flow/keys.h"
#include "tests/support/key_flow/screens.h"
#include "tests/support/program_run.h"
#include "tests/support/real_faults.h"
#include "tests/support/temp_folder.h"

namespace key_flow {
namespace {

namespace fs = std::filesystem;
using platform::TextScreen;
using platform::scripted::ScriptedPc;
using platform::scripted::Wait;
using test_support::file_bytes;

using RunProgram = std::function<int(platform::Pc&, const common::LaunchBlock&)>;

template <class Program>
int run_program(platform::Pc& pc, const common::LaunchBlock& block) {
  // The program object is gone before the caller compares files, so whatever its destructor still
  // does counts as part of the run.
  Program program(pc);
  return program.run(block);
}

const std::map<std::string, RunProgram, std::less<>> kPrograms = {
    {"tarvelo", run_program<tarvelo::Tarvelo>},
    {"briskan", run_program<briskan::Briskan>},
    {"quendol", run_program<quendol::Quendol>},
};

// The folder the print command of a case files its jobs in, named to it by this variable.
constexpr const char* kPrintedVariable = "PRINTED";

// The files of a folder by name, and a word for anything in it that is not a plain file.
std::map<std::string, std::string> files_in(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // A folder that does not exist reads as an empty one, so a case may leave out "before" or
  // "printed" to mean no files.
  if (!fs::is_directory(folder)) return files;
  for (const std::string& name : test_support::names_in(folder)) {
    // symlink_status does not follow links, so a link to a plain file is reported as a link and
    // not as the file's bytes.
    fs::file_status status = fs::symlink_status(folder / name);
    files[name] = fs::is_regular_file(status) ? file_bytes(folder / name)
                                              : "(not a plain file: a folder, link or device)";
  }
  return files;
}

// A folder's files against those the case expects, each by its name.
void compare_files(const std::map<std::string, std::string>& found,
                   const std::map<std::string, std::string>& expected, const std::string& where) {
  for (const auto& [name, expected_bytes] : expected) {
    auto it = found.find(name);
    if (it == found.end()) {
      ADD_FAILURE() << where << ": " << name << " is missing";
      continue;
    }
    const std::string& found_bytes = it->second;
    EXPECT_EQ(found_bytes, expected_bytes) << where << ": " << name;
  }
  // The first loop finds missing and differing files only; this one finds those the case does not
  // expect.
  for (const auto& [name, bytes] : found) {
    if (!expected.contains(name)) ADD_FAILURE() << where << ": " << name << " should not be there";
  }
}

// The whole screen, for the message of a check that failed.
std::string screen_text(const TextScreen::Snapshot& screen) {
  std::string text;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    std::string line = platform::scripted::row_of(screen, row);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    std::string number = std::to_string(row);
    text +=
        std::string(2 - number.size(), ' ') + number + "|" + platform::utf8_from_cp437(line) + "\n";
  }
  return text;
}

// The first occurrence gets no number, so messages read "the <see NAME>" and then "the 2nd <see
// NAME>".
std::string ordinal(int n) {
  switch (n) {
    case 1:
      return "";
    case 2:
      return "2nd ";
    case 3:
      return "3rd ";
    default:
      return std::to_string(n) + "th ";
  }
}

// One run of a case: its machine set up as the settings say, its keys with their checks and
// actions as the script, and the comparison of what the run left.
class CaseRun {
 public:
  CaseRun(const fs::path& folder, CaseSettings settings, std::vector<Step> steps, Screens screens)
      : folder_(folder),
        settings_(std::move(settings)),
        steps_(std::move(steps)),
        screens_(std::move(screens)) {}

  void run(const RunProgram& program) {
    // The disk is mounted over the job folder, so it must come before the files, which the mount
    // would otherwise hide.
    set_up_disk();
    // GTEST_SKIP and the ASSERT macros return only from the function they stand in, so a skip
    // inside set_up_disk has to be looked for here to stop the run.
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    for (const auto& [name, bytes] : files_in(folder_ / "before")) {
      test_support::put_bytes(job_folder_.path() / name, bytes);
    }
    // Only now, as the files above could not be written to a read-only disk.
    if (settings_.disk_read_only) {
      ASSERT_TRUE(mount_->remount(true));
    }
    set_up_printer();
    // The queue is still null when the case prints to the tray, so set_up_printer has to run
    // first.
    machine_ = std::make_unique<ScriptedPc>(job_folder_.path(), queue_.get());
    write_script();
    int status = 0;
    try {
      status = program(machine_->pc(),
                       test_support::launch_block(settings_.job, settings_.option_digit));
    } catch (const platform::scripted::ScriptEnded&) {
      // FAIL returns from run, so the checks of holds, files and printed jobs are left out for a
      // run that was cut short.
      FAIL() << "the program waited for a key after the last one of the keys file:\n"
             << screen_text(machine_->screen().snapshot());
    }
    EXPECT_EQ(status, 0) << "the program's exit status";
    EXPECT_TRUE(machine_->script_done()) << "the program ended before the last key";
    check_waits();
    check_holds();
    // A case without an "after" folder states that the run leaves the job's files just as they
    // were before.
    compare_files(files_in(job_folder_.path()),
                  files_in(folder_ / (fs::exists(folder_ / "after") ? "after" : "before")),
                  "the job's folder after the run");
    compare_files(printed(), files_in(folder_ / "printed"), "what was printed");
  }

 private:
  // A held check: the screen, and the waited key it follows (-1: none).
  struct HeldCheck {
    std::string screen;
    int after_key;
    // Counts the held checks of the same screen name from 1, for the failure message.
    int ordinal;
  };

  void set_up_disk() {
    if (settings_.disk_size.empty()) return;
    if (::geteuid() != 0) {
      GTEST_SKIP() << "a disk of the case's own is mounted, and mounting needs root";
    }
    mount_ =
        std::make_unique<test_support::Mount>(job_folder_.path(), "size=" + settings_.disk_size);
    if (!mount_->mounted()) GTEST_SKIP() << "no tmpfs mount here";
  }

  void set_up_printer() {
    // With the tray no queue is made, and printed() takes the jobs from the machine itself.
    if (settings_.printer == CaseSettings::Printer::tray) return;
    bool none = settings_.printer == CaseSettings::Printer::none;
    if (!none) {
      fs::copy_file(folder_ / "lp", commands_.path() / "lp");
      // The copy must be executable whatever the mode of the case's file, as it is to be run as a
      // command.
      fs::permissions(commands_.path() / "lp", fs::perms::owner_all);
      printed_variable_ = std::make_unique<test_support::EnvironmentVariable>(
          kPrintedVariable, printed_.path().string());
    }
    search_path_ = std::make_unique<test_support::SearchPath>(commands_.path(), none);
    queue_ = std::make_unique<platform::PrintQueue>(settings_.print_time_limit);
  }

  std::map<std::string, std::string> printed() const {
    if (settings_.printer == CaseSettings::Printer::lp) return files_in(printed_.path());
    std::map<std::string, std::string> jobs;
    int number = 0;
    // Tray jobs are named by their order, so the first is compared with the file "1" in the case's
    // "printed" folder, the second with "2".
    for (const std::string& job : machine_->printer().jobs) jobs[std::to_string(++number)] = job;
    return jobs;
  }

  // Queues the whole script before the program starts. The callbacks run later, so they capture
  // step names and ordinals by value, while the counts here follow the order of the keys file.
  void write_script() {
    std::map<std::string, int> seen;
    int waited_keys = 0;
    for (const Step& step : steps_) {
      switch (step.kind) {
        case Step::Kind::busy:
          // A key pressed while the program is busy gets no entry in key_waits_ and is not counted
          // in waited_keys, so a held check after it still belongs to the last waited key.
          machine_->press_while_busy(step.key, step.busy_looks);
          break;
        case Step::Kind::key:
          // Where the key was taken: the held messages after it come after that wait.
          machine_->then([this] { key_waits_.push_back(machine_->waits().size() - 1); });
          machine_->press(step.key);
          ++waited_keys;
          break;
        case Step::Kind::see: {
          // The prefix keeps the count of see checks apart from that of held checks on the same
          // screen.
          int n = ++seen["see " + step.name];
          machine_->then([this, name = step.name, n] {
            check_screen(machine_->waits().back(), "<see " + name + ">", name, n);
          });
          break;
        }
        case Step::Kind::held:
          // Nothing is queued on the machine: a held message is looked up among the recorded waits
          // once the run is over. After two waited keys after_key is 1, the index of the second.
          held_checks_.push_back(
              HeldCheck{step.name, waited_keys - 1, ++seen["held " + step.name]});
          break;
        case Step::Kind::action:
          machine_->then([this, name = step.name] { act(name); });
          break;
      }
    }
  }

  void check_screen(const Wait& wait, const std::string& check, const std::string& name, int n) {
    SCOPED_TRACE("the " + ordinal(n) + check);
    EXPECT_FALSE(wait.graphics) << "the graphics screen was showing";
    bool failed = false;
    // The name is looked up without a test because screens_match_checks has already made sure that
    // each checked screen exists.
    for (const RowText& row : screens_.find(name)->second) {
      if (std::optional<std::string> wrong = row_mismatch(wait.screen, row)) {
        ADD_FAILURE() << *wrong;
        failed = true;
      }
    }
    // The full screen is added once, after the wrong rows, however many there are.
    if (failed) ADD_FAILURE() << "the screen:\n" << screen_text(wait.screen);
  }

  // Runs between keys, when the script reaches the action. "fail" takes a file name without
  // blanks, two numbers and an optional third, which is 1 when left out.
  void act(const std::string& name) {
    if (name.starts_with("fail ")) {
      std::istringstream words(name.substr(5));
      std::string file;
      int nth = 0, code = 0, times = 0;
      words >> file >> nth >> code;
      if (!(words >> times)) times = 1;
      machine_->disk().fail_ahead(file, nth, code, times);
      return;
    }
    // A filler still there at the end is compared like any other file the run left, so "disk full"
    // is normally followed by "disk room".
    fs::path filler = job_folder_.path() / "filler";
    if (name == "disk full") test_support::fill_up(filler);
    if (name == "disk room") fs::remove(filler);
    if (name == "disk read-only" || name == "disk writable") {
      // run_case lets disk actions through only with a disk size set, so mount_ is not null here.
      EXPECT_TRUE(mount_->remount(name == "disk read-only")) << name;
    }
  }

  // A case runs on the text screen: its checks are of text rows.
  void check_waits() const {
    const std::vector<Wait>& waits = machine_->waits();
    for (std::size_t w = 0; w < waits.size(); ++w) {
      if (waits[w].graphics) {
        ADD_FAILURE() << "the graphics screen was showing at the program's wait " << w + 1;
        // One report is enough; the number given counts waits from 1.
        return;
      }
    }
  }

  // Each held check finds its message after its key and before the next; no other message is
  // held.
  void check_holds() {
    const std::vector<Wait>& waits = machine_->waits();
    std::vector<bool> checked(waits.size(), false);
    auto is_hold = [&](std::size_t w) {
      // Only clock waits of five seconds or more count as held messages; shorter ones are neither
      // matched nor reported.
      return waits[w].kind == Wait::Kind::clock && waits[w].seconds >= 5.0;
    };
    for (const HeldCheck& held : held_checks_) {
      // Shifted by one so that 0 means before the first key. It is then also the index of the next
      // key's wait, which ends the range.
      std::size_t key = static_cast<std::size_t>(held.after_key + 1);
      // key_waits_ holds only keys the program took, so a run that ended early has fewer entries
      // than the script has keys.
      if (key > key_waits_.size()) {
        ADD_FAILURE() << "the key before the " << ordinal(held.ordinal) << "<held " << held.screen
                      << "> never reached the program";
        continue;
      }
      // With key waits at 4 and 9, a check after the first key has key 1 and searches waits 5 to
      // 8; after the second key it searches from 10 to the last wait.
      std::size_t begin = key == 0 ? 0 : key_waits_[key - 1] + 1;
      std::size_t end = key < key_waits_.size() ? key_waits_[key] : waits.size();
      std::size_t w = begin;
      while (w < end && (!is_hold(w) || checked[w])) ++w;
      if (w == end) {
        ADD_FAILURE() << "no held message for the " << ordinal(held.ordinal) << "<held "
                      << held.screen << ">";
        continue;
      }
      // Each message serves one check, so two held checks after the same key match two messages in
      // turn.
      checked[w] = true;
      check_screen(waits[w], "<held " + held.screen + ">", held.screen, held.ordinal);
    }
    for (std::size_t w = 0; w < waits.size(); ++w) {
      if (is_hold(w) && !checked[w]) {
        ADD_FAILURE() << "a held message that no <held NAME> checks:\n"
                      << screen_text(waits[w].screen);
      }
    }
  }

  fs::path folder_;
  CaseSettings settings_;
  std::vector<Step> steps_;
  Screens screens_;
  // Members are destroyed in reverse order, so the temporary folders must stay above the mount,
  // search path and variable that use them, and queue_ above machine_, which is given its plain
  // pointer.
  test_support::TempFolder job_folder_;
  test_support::TempFolder commands_;
  test_support::TempFolder printed_;
  std::unique_ptr<test_support::Mount> mount_;
  std::unique_ptr<test_support::SearchPath> search_path_;
  std::unique_ptr<test_support::EnvironmentVariable> printed_variable_;
  std::unique_ptr<platform::PrintQueue> queue_;
  std::unique_ptr<ScriptedPc> machine_;
  // The index in the machine's waits of each waited key taken, in script order.
  std::vector<std::size_t> key_waits_;
  std::vector<HeldCheck> held_checks_;
};

// The screens the keys check, each of them in the screens file, and none there unchecked.
bool screens_match_checks(const std::vector<Step>& steps, const Screens& screens) {
  std::set<std::string> checked;
  for (const Step& step : steps) {
    if (step.kind == Step::Kind::see || step.kind == Step::Kind::held) checked.insert(step.name);
  }
  // Both loops run to the end so that all mismatches show at once; the result tells run_case to
  // stop, which ADD_FAILURE alone does not do.
  bool match = true;
  for (const std::string& name : checked) {
    if (!screens.contains(name)) {
      ADD_FAILURE() << "the screens file has no [" << name << "]";
      match = false;
    }
  }
  for (const auto& [name, rows] : screens) {
    if (!checked.contains(name)) {
      ADD_FAILURE() << "no <see " << name << "> or <held " << name << "> checks [" << name << "]";
      match = false;
    }
  }
  return match;
}

// Such actions need a mounted disk of the case's own: without one "disk full" would fill the disk
// that holds the temporary folder.
bool needs_disk(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (step.kind == Step::Kind::action && step.name.starts_with("disk ")) return true;
  }
  return false;
}

}  // namespace

// The order is stable: programs by their name in the map, then the sorted folder names. Plain
// files beside the case folders are passed over.
std::vector<fs::path> case_folders(const fs::path& cases) {
  std::vector<fs::path> folders;
  for (const auto& [program, run] : kPrograms) {
    if (!fs::is_directory(cases / program)) continue;
    for (const std::string& name : test_support::names_in(cases / program)) {
      if (fs::is_directory(cases / program / name)) folders.push_back(cases / program / name);
    }
  }
  return folders;
}

std::string test_name(const fs::path& case_folder) {
  std::string name =
      case_folder.parent_path().filename().string() + "_" + case_folder.filename().string();
  for (char& c : name) {
    // A test name may hold only letters, digits and underscores: tarvelo/viewer-help becomes
    // tarvelo_viewer_help. The cast is needed because isalnum is undefined for negative char
    // values.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

void run_case(const fs::path& case_folder) {
  auto program = kPrograms.find(case_folder.parent_path().filename().string());
  ASSERT_NE(program, kPrograms.end()) << "a case stands in the folder of its program";
  ASSERT_TRUE(fs::exists(case_folder / "keys")) << "a case has a keys file";
  std::vector<Step> steps;
  Screens screens;
  CaseSettings settings;
  // Set before each file is read, so that the message of a NotationError names the file at fault.
  std::string reading = "keys";
  try {
    steps = read_keys(file_bytes(case_folder / "keys"));
    reading = "screens";
    // A missing screens or settings file reads as empty text; only "keys" is required to exist.
    screens = read_screens(file_bytes(case_folder / "screens"));
    reading = "settings";
    settings = read_settings(file_bytes(case_folder / "settings"));
  } catch (const NotationError& error) {
    FAIL() << (case_folder / reading).string() << ": " << error.what();
  }
  if (!screens_match_checks(steps, screens)) return;
  ASSERT_TRUE(!needs_disk(steps) || !settings.disk_size.empty())
      << "the disk actions want a disk of the case's own: the setting \"disk SIZE\"";
  ASSERT_TRUE(settings.printer != CaseSettings::Printer::lp || fs::exists(case_folder / "lp"))
      << "\"printer lp\" wants the case's own lp file";
  CaseRun(case_folder, std::move(settings), std::move(steps), std::move(screens))
      .run(program->second);
}

}  // namespace key_flow
