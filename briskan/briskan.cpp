#include "briskan/briskan.h"

#include <string>

#include "briskan/briskan_messages.h"
#include "briskan/dropped_cases.h"
#include "briskan/load_checks.h"
#include "briskan/load_file.h"
#include "briskan/load_report.h"
#include "briskan/load_viewer.h"
#include "briskan/steps.h"
#include "common/control.h"
#include "common/screens/editing_pass.h"
#include "common/screens/prompts.h"
#include "common/text/number_text.h"

namespace briskan {
namespace {

constexpr int kWeightRow = 2, kWeightColumn = 63;

}  // namespace

const common::ProgramTraits& briskan_traits() {
  static const common::ProgramTraits kTraits{
      "BRISKAN",
      "BRISKAN  node and member LOAD editor",
      "LDS",
      briskan_messages(),
      {"Do you want to continue? Y/N ", message::kNewFile, step::kOpenLoadFile},
  };
  return kTraits;
}

Briskan::Briskan(platform::Pc& pc) : frame_(pc, briskan_traits()) {}

void Briskan::set_up_record_kinds() {
  node_tables_ = common::make_service_tables(node_load_kind().fields);
  member_tables_ = common::make_service_tables(member_load_kind().fields);
}

void Briskan::read_data_file() {
  read_load_file(frame_, cases_);
}

void Briskan::start_new_job() {
  cases_.clear();
}

std::string Briskan::case_digit() const {
  return std::to_string(cases_.current());
}

void Briskan::draw_main_menu() {
  platform::Pc& pc = frame_.pc();
  pc.screen.clear();
  common::fast_print(pc, 2, 11,
                     "BRISKAN  Main Menu - Load Case # " + case_digit() + "  Members' weight ");
  show_weight_word();
  common::fast_print(pc, 4, 21, "1) Edit Node LOAD records");
  common::fast_print(pc, 9, 21, "5) Edit Member LOAD records");
  common::fast_print(pc, 13, 21, "8) Print Node & Member LOAD records");
  common::fast_print(pc, 14, 21, "9) FILE all records to disk  (do OFTEN!)");
  common::fast_print(pc, 15, 21, "0) END BRISKAN - transfer to VOLMERIK Main Menu");
  common::fast_print(pc, 18, 21, "m) Modify LOAD case #");
  common::fast_print(pc, 19, 21, "a) Add     ''   ''");
  common::fast_print(pc, 20, 21, "d) Delete  ''   ''");
  common::fast_print(pc, 21, 21, "w) ignore/include WEIGHT of members");
  common::fast_print(pc, 22, 21, "v) View the loads of this case");
  common::fast_print(pc, 23, 8, "Option Number? ");
  common::fast_print(
      pc, common::kStatusRow, 1,
      dropped_cases_notice(cases_.case_count() + static_cast<int>(dropped_cases_.size()),
                           dropped_cases_));
  dropped_cases_.clear();
}

void Briskan::show_weight_word() {
  common::fast_print(frame_.pc(), kWeightRow, kWeightColumn,
                     weight_word(cases_.current_case().members_weight));
}

void Briskan::toggle_weight() {
  int& weight = cases_.current_case().members_weight;
  weight = weight == 0 ? 1 : 0;
  show_weight_word();
}

void Briskan::main_menu() {
  draw_main_menu();
  platform::Key key = frame_.pc().keyboard.wait_key();
  // The weight toggle only rewrites its word; the next key is a menu choice at once.
  while (!key.is_extended() && key.folded() == 'W') {
    toggle_weight();
    key = frame_.pc().keyboard.wait_key();
  }
  switch (key.code) {
    case '1':
      edit_node_loads();
      return;
    case '5':
      edit_member_loads();
      return;
    case '8':
      print_loads(frame_, cases_);
      return;
    case '9':
      write_load_file(frame_, cases_, &dropped_cases_);
      return;
    case '0':
      if (frame_.finish_dialog()) throw common::EndProgram{};
      return;
    default:
      break;
  }
  switch (key.folded()) {
    case 'M':
      modify_case();
      return;
    case 'A':
      cases_.add_case();
      return;
    case 'D':
      delete_case();
      return;
    case 'V':
      view_loads(frame_, cases_, viewer_mode_);
      return;
    default:
      return;
  }
}

void Briskan::edit_node_loads() {
  common::run_editing_pass(frame_.pc(), cases_.current_case().node_loads, node_tables_,
                           "Load Case #" + case_digit());
  check_node_loads(frame_, cases_);
}

void Briskan::edit_member_loads() {
  common::run_editing_pass(frame_.pc(), cases_.current_case().member_loads, member_tables_,
                           "Load Case #" + case_digit());
  check_member_loads(frame_, cases_);
}

int Briskan::ask_case(std::string_view text) {
  platform::Pc& pc = frame_.pc();
  while (true) {
    pc.screen.clear();
    common::fast_print(pc, 15, 30,
                       std::string(text) + common::plain_print(cases_.case_count()) + ")");
    platform::Key key = pc.keyboard.wait_key();
    int number = key.code - '0';
    if (number >= 1 && number <= cases_.case_count()) return number;
  }
}

void Briskan::modify_case() {
  if (cases_.case_count() == 1) return;
  cases_.make_current(ask_case("Modify Load Case #( 1 -"));
}

void Briskan::delete_case() {
  if (cases_.case_count() == 1) return;
  cases_.delete_case(ask_case("DELETE Load Case #( 1 -"));
}

}  // namespace briskan
