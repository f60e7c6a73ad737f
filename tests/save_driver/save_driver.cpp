// BRISKAN on the scripted PC, in the folder given, on the job BRIDGE.JOB: the node loads of
// case 1 edited, then "9", then the end. "grow" duplicates the first node load 60 times,
// "shrink" deletes the first 60. It writes "saving" on its standard output as "9" is taken
// and "saved" once the main menu is back; with "pause", also "paused" between any two writes
// of a file written in place, and then it waits there for ever; with "slow", it takes 20 ms
// between any two writes of a file written in place and before a new file moves into the old
// one's place, as a slow disk would.
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "briskan/briskan.h"
#include "platform/scripted/scripted_pc.h"

namespace {

constexpr int kLines = 60;

void say(std::string_view word) {
  std::printf("%.*s\n", static_cast<int>(word.size()), word.data());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::string_view edit = argv[2];
  std::string_view mode = argc > 3 ? argv[3] : "";
  platform::SaveHooks hooks;
  if (mode == "pause") {
    hooks.between_writes = [] {
      say("paused");
      for (;;) ::pause();
    };
  }
  if (mode == "slow") {
    hooks.between_writes = hooks.before_moving_in = [] {
      timespec moment{0, 20'000'000};
      ::nanosleep(&moment, nullptr);
    };
  }
  platform::scripted::ScriptedPc machine(argv[1], nullptr, hooks);
  briskan::Briskan program(machine.pc());
  machine.type("1");
  for (int i = 0; i < kLines; ++i) {
    machine.press(platform::keys::function(edit == "grow" ? 3 : 6));
  }
  machine.press(platform::keys::function(2));
  // The checks wait for a key when they list anything, as the copies of a node load make
  // them; the main menu takes it as no command.
  machine.type(" ");
  machine.then([] { say("saving"); });
  machine.type("9");
  machine.then([] { say("saved"); });
  machine.type("0Y");
  common::LaunchBlock block = *common::LaunchBlock::build(" 4", "BRIDGE.JOB");
  return program.run(block);
}
