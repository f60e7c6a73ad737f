// BRISKAN on the scripted PC, in the folder given, on the job BRIDGE.JOB: the node loads of
// case 1 edited, then "9", then the end. "grow" duplicates the first node load 60 times,
// "shrink" deletes the first 60. It writes "saving" on its standard output as "9" is taken
// and "saved" once the main menu is back; with "pause", also "paused" between any two writes
// of a file written in place, and then it waits there for ever.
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
  bool pause = argc > 3 && std::string_view(argv[3]) == "pause";
  platform::SaveHooks hooks;
  if (pause) {
    hooks.between_writes = [] {
      say("paused");
      for (;;) ::pause();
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
