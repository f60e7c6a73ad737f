/*
 * Runs the property editor around a single record list, records_. It is filled from the data file
 * or cleared for a new job, then edited and checked, printed, or written back as the menu asks.
 * main_menu draws the menu and answers one key per call, so repeating it is left to the caller.
 * The shared frame gives all of these steps the screen, the messages and the file names.
 */
#include "quendol/quendol.h"

#include "common/control.h"
#include "common/reports/report.h"
#include "common/screens/editing_pass.h"
#include "common/screens/prompts.h"
#include "quendol/property_checks.h"
#include "quendol/property_records.h"
#include "quendol/quendol_messages.h"
#include "quendol/steps.h"

namespace quendol {
const common::ProgramTraits& quendol_traits() {
  // Static, so the reference handed to the frame stays valid after this function returns.
  static const common::ProgramTraits kTraits{
      "QUENDOL",
      "QUENDOL  member PROPerty editor",
      "PRP",
      quendol_messages(),
      {" Do you want to continue? Y/N ", message::kNewFile, step::kOpenPropertyFile},
  };
  return kTraits;
}

Quendol::Quendol(platform::Pc& pc) : frame_(pc, quendol_traits()) {}

void Quendol::set_up_record_kinds() {
  // The editing pass works with these tables, so they must be built before the first call of
  // edit_properties.
  tables_ = common::make_service_tables(property_kind().fields);
}

void Quendol::read_data_file() {
  read_property_file(frame_, records_);
}

void Quendol::start_new_job() {
  records_.clear();
}

void Quendol::draw_main_menu() {
  platform::Pc& pc = frame_.pc();
  pc.screen.clear();
  common::fast_print(pc, 2, 30, "QUENDOL  Main Menu");
  common::fast_print(pc, 4, 21, "1) Edit member PROPerty records");
  common::fast_print(pc, 7, 21, "4) Print all member PROPerty records");
  common::fast_print(pc, 16, 21, "9) FILE all records to disk  (do OFTEN!)");
  common::fast_print(pc, 17, 21, "0) END QUENDOL - transfer to VOLMERIK Main Menu");
  common::fast_print(pc, 23, 8, "Option Number? ");
}

void Quendol::main_menu() {
  draw_main_menu();
  platform::Key key = frame_.pc().keyboard.wait_key();
  switch (key.code) {
    case '1':
      edit_properties();
      break;
    case '4':
      print_properties();
      break;
    case '9':
      // Writes the list as it stands, whatever the last check found.
      write_property_file(frame_, records_);
      break;
    case '0':
      // The program ends by exception, and only when the dialog returns true; otherwise the call
      // returns as after any other option.
      if (frame_.finish_dialog()) throw common::EndProgram{};
      break;
    default:
      break;
  }
}

void Quendol::edit_properties() {
  common::run_editing_pass(frame_.pc(), records_, tables_);
  // Runs after each editing pass, whether or not something was changed, and sees the records as
  // the pass left them.
  check_properties(frame_, records_);
}

void Quendol::print_properties() {
  // The section heading is made from the kind of the records being printed, so it follows a change
  // in property_kind.
  common::Report report{
      "CAT",
      frame_.data_file_name(),
      {{"member PROPerties in file: ", common::section_header(records_.kind()), records_}},
      {step::kOpenReport, step::kWriteReport, step::kCloseReport},
  };
  common::run_report(frame_.pc(), frame_.errors(), frame_.base_name(), report);
}

}  // namespace quendol
