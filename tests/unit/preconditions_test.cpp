// What a caller must never do, asserted where it would otherwise lose a record or a line
// unseen: in a build that runs the assertions (the sanitizer build), each breach stops there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "briskan/load_cases.h"
#include "common/error_handler.h"
#include "common/program_frame.h"
#include "common/reading/records_from_items.h"
#include "common/screens/checking_pass.h"
#include "common/text/number_text.h"
#include "platform/record_editor/history.h"
#include "tarvelo/bandwidth/bandwidth.h"
#include "tarvelo/mesh/mesh_file.h"
#include "tarvelo/mesh/tarvelo_traits.h"
#include "tests/support/program_run.h"

namespace {

#ifdef NDEBUG
constexpr bool kAsserted = false;
#else
constexpr bool kAsserted = true;
#endif

const common::MessageTable kNoMessages{"Record ### - ", {}};

// A PC and a message routine for the steps that show something.
struct Machine {
  test_support::ProgramRun run;
  platform::Pc& pc = run.machine.pc();
  common::MessageRoutine messages{pc, kNoMessages};
};

struct Breach {
  const char* what;
  const char* asserted_in;  // the function whose assertion stops it
  std::function<void()> breaks;
};

TEST(PreconditionsDeathTest, EachBreachStopsAtItsAssertion) {
  if (!kAsserted) GTEST_SKIP() << "this build leaves the assertions out";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Breach breaches[] = {
      {"a record added to a full list", "add_record",
       [] {
         Machine machine;
         common::RecordList records(tarvelo::node_kind(), 1);
         common::add_record(records, {}, "Node", machine.messages);
         common::add_record(records, {}, "Node", machine.messages);
       }},
      {"a write order that files one node line twice and the other never", "write_mesh_file",
       [] {
         Machine machine;
         common::ProgramFrame frame(machine.pc, tarvelo::tarvelo_traits());
         frame.start_up(test_support::launch_block());
         tarvelo::MeshRecords mesh;
         mesh.nodes.set_count(2);
         tarvelo::NodeList order{};
         order[1] = 1;
         order[2] = 1;
         tarvelo::write_mesh_file(frame, mesh, order);
       }},
      {"a write order of more node lines than the lists hold", "fill_identity",
       [] {
         tarvelo::NodeList order{};
         tarvelo::fill_identity(order, tarvelo::kNodeLimit + 1);
       }},
      {"findings out of record order", "CheckingPass::list",
       [] {
         Machine machine;
         common::RecordList records(tarvelo::node_kind(), 4);
         records.set_count(3);
         common::CheckingPass(machine.pc, machine.messages, " ###").list(records, {{1, 3}, {1, 2}});
       }},
      {"a finding of a record the list does not hold", "CheckingPass::list",
       [] {
         Machine machine;
         common::RecordList records(tarvelo::node_kind(), 4);
         records.set_count(2);
         common::CheckingPass(machine.pc, machine.messages, " ###").list(records, {{1, 3}});
       }},
      {"a message code the program's table does not have", "MessageRoutine::show",
       [] {
         Machine machine;
         machine.messages.status_line(99);
       }},
      {"success handed to the error handler as a failure", "ErrorHandler::handle",
       [] {
         Machine machine;
         common::ErrorHandler handler(machine.pc, machine.messages, {"", 0, 1});
         handler.handle(platform::failure::kNone, 1);
       }},
      {"a screen cell off the screen", "TextScreen::cell",
       [] { static_cast<void>(platform::TextScreen().cell(26, 1)); }},
      {"digits of a magnitude below 0", "decimal_digits", [] { common::decimal_digits(-1.5f, 7); }},
      {"no significant digit", "decimal_digits", [] { common::decimal_digits(1.5f, 0); }},
      {"a job of no load case", "set_case_count", [] { briskan::LoadCaseSet().set_case_count(0); }},
      {"a load case made current that the job does not have", "make_current",
       [] { briskan::LoadCaseSet().make_current(2); }},
      {"the only load case deleted", "delete_case", [] { briskan::LoadCaseSet().delete_case(1); }},
      {"an entry moved from outside the list", "move_entry",
       [] {
         tarvelo::NodeList list{};
         tarvelo::move_entry(list, 0, 3);
       }},
      {"the record editor writing the rule line", "LineBook::edit",
       [] {
         std::vector<common::RecordLine> lines = common::make_line_array(3);
         platform::record_editor::LineBook(lines, 4, 2).edit(0);
       }},
  };
  for (const Breach& breach : breaches) {
    EXPECT_DEATH(breach.breaks(), std::string(breach.asserted_in) + ".*Assertion") << breach.what;
  }
}

}  // namespace
