#include "tarvelo/bandwidth/bandwidth_screen.h"

#include "common/text/number_text.h"

namespace tarvelo {

void print_at(platform::Pc& pc, int row, int column, std::string_view text) {
  pc.screen.locate(row, column);
  pc.screen.print(text);
}

std::string figure(std::string_view picture, int value) {
  return common::picture_print(picture, {static_cast<double>(value)});
}

void notice(platform::Pc& pc, const std::string& text) {
  pc.screen.clear();
  print_at(pc, 10, kDialogColumn, text + "  Press ANY key");
  pc.keyboard.wait_key();
}

bool fill_dialog_lists(platform::Pc& pc, const MeshRecords& mesh, BandwidthLists& lists,
                       Measure& measured, std::string_view what, EndCheck check) {
  FillResult filled = fill_lists(lists, mesh.nodes, mesh.members);
  if (filled == FillResult::no_nodes) {
    notice(pc, "No node records - nothing to " + std::string(what) + ".");
    return false;
  }
  if (filled == FillResult::no_members) {
    notice(pc, "No member records - nothing to " + std::string(what) + ".");
    return false;
  }
  measured = measure(lists);
  Measure absent = check == EndCheck::every_end ? first_absent_end(lists) : measured;
  if (absent.absent_member != 0) {
    notice(pc, common::picture_print("Member ### - Node Number ### NOT in file!",
                                     {static_cast<double>(absent.absent_member),
                                      static_cast<double>(absent.absent_node)}));
    return false;
  }
  return true;
}

void reset_write_order(MeshResequencing& program) {
  // Only the resequencing sets another order, and only for the write that follows it.
  fill_identity(program.write_order(), program.mesh().nodes.count());
}

void offer_resequence(MeshResequencing& program, int row, bool (*accepts)(platform::Key),
                      const std::function<void(NodeList&)>& set_order) {
  platform::Pc& pc = program.dialog_pc();
  print_at(pc, row, kDialogColumn, "Resequence Nodes? Y/N ");
  if (!accepts(pc.keyboard.wait_key())) return;
  set_order(program.write_order());
  program.write_and_read_back();
}

}  // namespace tarvelo
