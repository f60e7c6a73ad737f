#include "tarvelo/reorder/reorder_dialog.h"

#include <cstdio>
#include <string>

#include "common/text/number_text.h"
#include "platform/display/graphics_mode.h"
#include "tarvelo/bandwidth/bandwidth_screen.h"
#include "tarvelo/reorder/adjacency_picture.h"
#include "tarvelo/reorder/reorder_search.h"

namespace tarvelo {
namespace {

using platform::Pc;

constexpr int kTitleRow = 2;
constexpr int kAsItStandsRow = 5;
constexpr int kFirstMethodRow = 7;
constexpr int kBoundRow = 12;
constexpr int kSearchRow = 14;
constexpr int kBestRow = 16;
constexpr int kProofRow = 17;
constexpr int kHintRow = 19;
constexpr int kQuestionRow = 21;
constexpr int kFigureColumn = kDialogColumn + 24;

std::string seconds_text(double seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return text;
}

std::string method_label(OrderMethod method) {
  switch (method) {
    case OrderMethod::reverse_cuthill_mckee:
      return "  RCM, best start";
    default:
      return "  " + std::string(method_name(method));
  }
}

void row_of_figures(Pc& pc, int row, const std::string& label, int value) {
  print_at(pc, row, kDialogColumn, label);
  print_at(pc, row, kFigureColumn, figure("####", value));
}

void clear_row(Pc& pc, int row) {
  print_at(pc, row, kDialogColumn,
           std::string(platform::TextScreen::kColumns - kDialogColumn, ' '));
}

void draw_candidates(Pc& pc, const ReorderSearch& search) {
  pc.screen.clear();
  print_at(pc, kTitleRow, kDialogColumn, "Reorder Nodes for the Smallest Bandwidth");
  row_of_figures(pc, kAsItStandsRow, "  Order as it stands", search.current_bandwidth());
  int row = kFirstMethodRow;
  for (const CandidateOrder& candidate : search.candidates()) {
    if (candidate.method == OrderMethod::as_it_stands) continue;
    row_of_figures(pc, row++, method_label(candidate.method), candidate.bandwidth);
  }
  row_of_figures(pc, kBoundRow, "  Lower bound", search.lower_bound());
  print_at(pc, kSearchRow, kDialogColumn, "  Exact search");
}

void draw_best(Pc& pc, const ReorderSearch& search) {
  clear_row(pc, kBestRow);
  row_of_figures(pc, kBestRow, "  Best found", search.best().bandwidth);
  print_at(pc, kBestRow, kFigureColumn + 6, std::string(method_name(search.best().method)));
  clear_row(pc, kProofRow);
  print_at(pc, kProofRow, kFigureColumn + 6, search.proof_text());
}

void draw_search(Pc& pc, const std::string& text) {
  print_at(pc, kSearchRow, kFigureColumn,
           std::string(platform::TextScreen::kColumns + 1 - kFigureColumn, ' '));
  print_at(pc, kSearchRow, kFigureColumn, text);
}

// Between rounds of the solvers the program looks at the keyboard and the clock, so Esc is
// answered within a round. The rounds are work, so what is shown does not change the answer.
SearchEnd run_search(Pc& pc, ReorderSearch& search) {
  const double start = pc.clock.now();
  if (search.searching()) {
    print_at(pc, kHintRow, kDialogColumn, "Esc stops the search and keeps the best order found.");
  }
  while (search.searching()) {
    double elapsed = pc.clock.now() - start;
    draw_search(pc, "trying " + std::to_string(search.trying()) + "   " +
                        std::to_string(search.percent_done()) + "% done   " +
                        seconds_text(elapsed) + " s");
    draw_best(pc, search);
    std::optional<platform::Key> key = pc.keyboard.poll_key();
    if (key && *key == platform::keys::kEscape) return SearchEnd::escape;
    if (pc.clock.now() - start >= clock_limit(kReorderSeconds)) return SearchEnd::clock;
    search.run();
  }
  return search.end();
}

void draw_outcome(Pc& pc, const ReorderSearch& search, SearchEnd end, double seconds) {
  clear_row(pc, kHintRow);
  switch (end) {
    case SearchEnd::done:
      draw_search(pc, "done in " + seconds_text(seconds) + " s");
      break;
    case SearchEnd::work_done:
      draw_search(pc, "its work done in " + seconds_text(seconds) + " s");
      break;
    case SearchEnd::clock:
      draw_search(pc, "stopped by the clock after " + seconds_text(seconds) + " s");
      break;
    case SearchEnd::escape:
      draw_search(pc, "stopped by Esc after " + seconds_text(seconds) + " s");
      break;
  }
  draw_best(pc, search);
}

// The node adjacency as it stands and in the best order, on the graphics screen until a key.
void show_picture(Pc& pc, int graphics_mode, const BandwidthLists& lists,
                  const ReorderSearch& search) {
  const platform::display::GraphicsMode* mode = platform::display::graphics_mode(graphics_mode);
  if (mode == nullptr) return;
  const NodeGraph& before = search.graph();
  NodeGraph after = node_graph(reordered_lists(lists, search.best().sequence));
  platform::TextScreen::Snapshot text = pc.screen.snapshot();
  pc.display.enter_graphics(*mode);
  platform::display::GraphicsScreen& screen = pc.display.graphics();
  draw_adjacency(
      screen,
      {&before, search.current_bandwidth(),
       "As it stands: " + std::to_string(search.current_bandwidth())},
      {&after, search.best().bandwidth, "Best found: " + std::to_string(search.best().bandwidth)});
  screen.locate(mode->text_rows, 1);
  screen.print("Press ANY key");
  pc.keyboard.wait_key();
  pc.display.leave_graphics();
  pc.screen.restore(text);
}

}  // namespace

void run_reorder_dialog(MeshResequencing& program, int graphics_mode) {
  Pc& pc = program.dialog_pc();
  reset_write_order(program);
  BandwidthLists lists;
  Measure measured;
  if (!fill_dialog_lists(pc, program.mesh(), lists, measured, "reorder", EndCheck::every_end))
    return;
  if (ReorderFault fault = reorder_fault(lists); fault.kind == ReorderFault::Kind::number_twice) {
    notice(pc, common::picture_print("Node Number ### ALREADY in file!",
                                     {static_cast<double>(fault.number)}));
    return;
  }

  ReorderSearch search(lists);
  draw_candidates(pc, search);
  const double start = pc.clock.now();
  SearchEnd end = run_search(pc, search);
  draw_outcome(pc, search, end, pc.clock.now() - start);
  if (!search.improves()) {
    print_at(pc, kQuestionRow, kDialogColumn, "No order is better than the one as it stands.");
    print_at(pc, kQuestionRow + 2, kDialogColumn, "Press ANY key");
    pc.keyboard.wait_key();
    return;
  }
  show_picture(pc, graphics_mode, lists, search);
  offer_resequence(
      program, kQuestionRow, [](platform::Key key) { return key.is_yes(); },
      [&search](NodeList& write_order) { search.write_order(write_order); });
}

}  // namespace tarvelo
