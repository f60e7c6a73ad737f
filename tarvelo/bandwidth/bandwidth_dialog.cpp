#include "tarvelo/bandwidth/bandwidth_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/text/number_reading.h"
#include "common/text/number_text.h"
#include "platform/line_input.h"
#include "tarvelo/bandwidth/bandwidth.h"
#include "tarvelo/bandwidth/bandwidth_screen.h"

namespace tarvelo {
namespace {

using platform::Pc;

// A refused reply gets "Redo from start" below it and the prompt again on the next line,
// so a long run of refusals scrolls the screen like any printed list.
int ask_target(Pc& pc) {
  pc.screen.locate(10, kDialogColumn);
  while (true) {
    pc.screen.print("   Target node bandwidth = ");
    if (std::optional<int> target = target_reply(platform::line_input(pc))) return *target;
    pc.screen.line_end();
    pc.screen.print_line("Redo from start");
  }
}

void draw_pass_screen(Pc& pc, int original, int target) {
  pc.screen.clear();
  print_at(pc, 8, kDialogColumn, " Node Bandwidth ");
  print_at(pc, 10, kDialogColumn,
           figure("  Original = ####", original) + figure("    Target = ####", target));
  print_at(pc, 12, kDialogColumn, "   Current =        Minimum =");
}

// Passes until the target is reached or the user wants no other pass. The minimum shown is
// that of the steps before this one.
void run_passes(Pc& pc, BandwidthLists& lists, int target, int minimum) {
  auto show = [&](const Measure& current, int) {
    print_at(pc, 12, 34, figure("####", current.bandwidth));
    print_at(pc, 12, 51, figure("####", minimum));
    minimum = std::min(minimum, current.bandwidth);
  };
  while (run_pass(lists, target, show) == PassEnd::step_size_spent) {
    print_at(pc, 14, kDialogColumn, "Another Pass? Y/N ");
    platform::Key key = pc.keyboard.wait_key();
    if (key.code == 'N' || key.code == 'n') return;
    print_at(pc, 14, kDialogColumn, std::string(18, ' '));
  }
}

// Only the letter itself says yes here.
bool plain_yes(platform::Key key) {
  return key.code == 'Y' || key.code == 'y';
}

}  // namespace

std::optional<int> target_reply(std::string_view reply) {
  if (!common::is_lone_number(reply)) return std::nullopt;
  double value = common::read_number(reply);
  if (value != std::floor(value) || value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

void run_bandwidth_dialog(MeshResequencing& program) {
  Pc& pc = program.dialog_pc();
  const MeshRecords& mesh = program.mesh();
  reset_write_order(program);

  BandwidthLists lists;
  Measure original;
  if (!fill_dialog_lists(pc, mesh, lists, original, "minimize")) return;

  pc.screen.clear();
  print_at(pc, 8, kDialogColumn, " Original node bandwidth = ");
  pc.screen.print_line(figure("####", original.bandwidth));
  int target = ask_target(pc);
  if (target < 0) {
    target = 0;
  } else if (target >= original.bandwidth) {
    return;
  }

  draw_pass_screen(pc, original.bandwidth, target);
  run_passes(pc, lists, target, original.bandwidth);
  offer_resequence(program, 16, plain_yes,
                   [&lists](NodeList& write_order) { resequence(lists, write_order); });
}

}  // namespace tarvelo
