#include <gtest/gtest.h>

#include "common/screens/editing_pass.h"
#include "quendol/property_records.h"
#include "tests/support/program_run.h"

namespace common {
namespace {

TEST(EditingScreen, HasHeaderLinesRulesReverseBarsAndTheKeyLegend) {
  test_support::ProgramRun run;
  platform::TextScreen& screen = run.machine.screen();
  screen.fast_print(9, 1, "left over from the menu");
  draw_editing_screen(run.machine.pc(), quendol::property_kind());

  EXPECT_EQ(run.row(1), std::string(80, ' '));
  EXPECT_EQ(run.trimmed_row(2),
            " Member   Density  Young's   Shear   Xsection     Iyy        Izz      Torsion");
  EXPECT_EQ(run.trimmed_row(4),
            "--------- ###.### #.##E+## #.##E+## #.####E+## #.####E+## #.####E+## #.####E+##");
  EXPECT_EQ(run.row(6), std::string(80, static_cast<char>(223)));
  EXPECT_EQ(run.row(9), std::string(80, ' '));
  EXPECT_EQ(run.row(18), std::string(80, static_cast<char>(220)));
  EXPECT_EQ(run.trimmed_row(20), "                 Record Number       in Editing Window");
  const std::string dash(1, static_cast<char>(196));
  EXPECT_EQ(run.trimmed_row(22), "          [F1] " + dash + " ExitDOS [F3] " + dash +
                                     " DupLine [F5] " + dash + " AddLine [PgUp]");
  EXPECT_EQ(run.trimmed_row(24),
            "          [F2] " + dash + " EndEdit [F4] " + dash + " Help    [F6] - DelLine [PgDn]");
  // Reverse exactly over the fields: the name in 1-9, the density in 11-17, and so on.
  std::string bars;
  for (int column = 1; column <= 80; ++column) {
    bars.push_back(screen.cell(12, column).attribute == platform::kReverse ? '#' : '.');
  }
  EXPECT_EQ(bars,
            "#########.#######.########.########.##########.##########.##########.##########.");
  EXPECT_EQ(screen.colour(), platform::kNormal);
}

}  // namespace
}  // namespace common
