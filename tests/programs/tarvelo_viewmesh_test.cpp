// ViewMesh on the scripted PC: the help screens, the graphics screen as keys change the view,
// and the way back to the main menu. The checks on the way in are key-flow cases
// (cases/tarvelo/viewer-*).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tarvelo/tarvelo.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/graphics_pixels.h"
#include "tests/support/program_run.h"

namespace tarvelo {
namespace {

using test_support::set_pixels;

using platform::keys::kEnter;
using platform::keys::kEscape;
using platform::keys::kRight;
using tarvelo_test::kMenuTitle;
using tarvelo_test::member_file_line;
using tarvelo_test::mesh_file;
using tarvelo_test::node_file_line;

// A portal: two columns and a beam, the beam pinned at its right end.
const std::vector<std::string> kPortalNodes = {
    node_file_line("1", "0", "0", "0"), node_file_line("2", "0", "120", "0"),
    node_file_line("3", "100", "120", "0"), node_file_line("4", "100", "0", "0")};
const std::vector<std::string> kPortalMembers = {member_file_line("1", "2", "COLUMN"),
                                                 member_file_line("2", "3", "BEAM", "10"),
                                                 member_file_line("4", "3", "COLUMN")};

class ViewMeshTest : public ::testing::Test {
 protected:
  void write_mesh(const std::vector<std::string>& nodes, const std::vector<std::string>& members) {
    machine.write_file("BRIDGE.MSH", mesh_file(nodes, members));
  }
  int run_tarvelo(int option_digit = 0) {
    machine.type("0Y");
    return program.run(test_support::launch_block("BRIDGE.JOB", option_digit));
  }
  // "v" and the two help screens passed with any keys.
  void enter_viewer() { machine.type("v").press(kEscape).press(platform::keys::kUp); }
  std::string trimmed(int r) const { return run.trimmed_row(r); }
  const platform::display::GraphicsScreen& graphics() const { return machine.graphics(); }
  std::string status_row() const {
    std::string text = graphics().text_row(graphics().mode().text_rows);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  // Whether anything entered a graphics mode or drew on the graphics screen.
  bool graphics_started() const { return graphics().version() != untouched_graphics_; }

  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Tarvelo program{machine.pc()};
  const std::uint64_t untouched_graphics_ = machine.graphics().version();
};

TEST_F(ViewMeshTest, TheTwoHelpScreensComeFirstAsWritten) {
  write_mesh(kPortalNodes, kPortalMembers);
  machine.type("v");
  machine.then([&] {
    const std::vector<std::string> angles = {
        "",
        "        ANGLE Definitions",
        "        -----------------                                y",
        "                                                         |",
        "        The x,y,z coordinate system has (initially)      |      L",
        "        the +z axis pointing at YOU, the +y pointing     |     /|",
        "        vertically up, and the +x axis pointing to       |    / |",
        "        your right.   YOU are looking in the             |   /  |",
        "        -z direction.                                    |  /   |",
        "                                                         | /    |",
        "        Suppose YOU are at L looking toward the          |/     |",
        "        origin O .  The angle LO makes with its          O------|------------x",
        "        projection PO on the xz plane is defined        / \\     |",
        "        the LATitude angle, measured positive          /   \\    |",
        "        from the xz plane toward the +y axis.         /     \\   |",
        "                                                     /       \\  |",
        "        The angle PO makes with the z axis is       /         \\ |",
        "        defined the LONGitude angle measured       /           \\|",
        "        positive from the +z axis toward the      /             P",
        "        +x axis.                                 z",
        "",
        "        These two angles are similar to",
        "        LONGitude and LATitude on a GLOBE of the world.",
        "",
        " Press any key to continue...",
    };
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(trimmed(r), angles[r - 1]) << r;
  });
  machine.press(kEscape);  // any key leaves, and is not passed on
  machine.then([&] {
    const std::string degrees = "(by 5\xF8 increments)";
    const std::vector<std::string> steps = {
        "",
        "  Step-by-Step Instructions for ViewMesh:",
        "",
        "   1.   Use \x1A to increase LONGitude angle " + degrees,
        "            \x1B to decrease LONGitude angle " + degrees,
        "            \x18 to increase LATitude  angle " + degrees,
        "            \x19 to decrease LATitude  angle " + degrees,
        "",
        "            r to laterally XSHIFT line of sight Right (with [shift] step 4x)",
        "            l to laterally XSHIFT line of sight Left  (with [shift] step 4x)",
        "            u to laterally YSHIFT line of sight Up    (with [shift] step 4x)",
        "            d to laterally YSHIFT line of sight Down  (with [shift] step 4x)",
        "",
        "            i to ZOOM In to 1/(2^\xAC) x previous distance",
        "            o to ZOOM Out to  (2^\xAC) x previous distance",
        "",
        "        AFTER setting Long,Lat,Xshift,Yshift,and Zoom",
        "",
        "   2.   Press ENTER key to VIEW new perspective",
        "",
        "  (3.   Use n to show NODE numbers of structure {optional})",
        "",
        "   4.   Repeat Steps 1,2 & (3), OR Press [Esc] key to return to menu",
        "",
        " Press any key to continue...",
    };
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(trimmed(r), steps[r - 1]) << r;
    EXPECT_FALSE(machine.display().in_graphics());
  });
  machine.press(kRight);
  machine.then([&] {
    EXPECT_TRUE(machine.display().in_graphics());
    EXPECT_EQ(graphics().mode().number, 9);
    EXPECT_EQ(status_row(), "Long=   0 Lat=   0 Xshift=  0 Yshift=  0 Zoom=2^(  0/4)");
  });
  machine.press(kEscape);
  machine.then([&] { EXPECT_EQ(trimmed(2), kMenuTitle); });
  run_tarvelo();
  EXPECT_TRUE(machine.script_done());
}

TEST_F(ViewMeshTest, KeysChangeTheStatusLineAndEnterRedrawsThePicture) {
  write_mesh(kPortalNodes, kPortalMembers);
  std::vector<std::uint8_t> first;
  enter_viewer();
  machine.then([&] {
    first = graphics().pixels();
    EXPECT_GT(set_pixels(graphics()), 300);
    // The first drawing looks along -z: node 1 at the lower left, node 3 at the upper right.
    // D = 156.2, so H = 78.1 and W = 107.0 around the centre (50, 60).
    EXPECT_EQ(graphics().pixel(170, 301), 15);  // node 1, its column's lower end
    EXPECT_EQ(graphics().pixel(469, 40), 15);   // node 3, where a column meets the beam
  });
  for (int i = 0; i < 12; ++i) machine.press(kRight);
  machine.then([&] {
    EXPECT_EQ(status_row(), "Long=  60 Lat=   0 Xshift=  0 Yshift=  0 Zoom=2^(  0/4)");
    EXPECT_EQ(graphics().pixels(), first);  // the picture waits for Enter
  });
  machine.type("Ri");
  machine.then([&] {
    EXPECT_EQ(status_row(), "Long=  60 Lat=   0 Xshift=  4 Yshift=  0 Zoom=2^(  1/4)");
    EXPECT_NE(graphics().pixels(), first);  // the vertical marker stands on it
  });
  machine.press(kEnter);
  machine.then([&] {
    EXPECT_NE(graphics().pixels(), first);
    EXPECT_EQ(status_row(), "Long=  60 Lat=   0 Xshift=  4 Yshift=  0 Zoom=2^(  1/4)");
  });
  machine.press(kEscape);
  machine.then([&] {
    EXPECT_EQ(trimmed(2), kMenuTitle);
    EXPECT_FALSE(machine.display().in_graphics());
  });
  run_tarvelo();
  EXPECT_TRUE(machine.script_done());
}

TEST_F(ViewMeshTest, NodeLabelsStandAtTheNodesAndGoWithTheNextRedraw) {
  write_mesh(kPortalNodes, kPortalMembers);
  enter_viewer();
  machine.type("n");
  machine.then([&] {
    // Node 3 at pixel (469, 40): row 40 div 8 + 1 = 6, column (469 - 4) div 8 + 1 = 59.
    EXPECT_EQ(graphics().text_row(6).substr(58, 1), "3");
    EXPECT_EQ(graphics().text_row(38).substr(20, 1), "1");  // node 1 at (170, 301)
    EXPECT_EQ(status_row(), "Long=   0 Lat=   0 Xshift=  0 Yshift=  0 Zoom=2^(  0/4)");
    // Each label names its node's pixel, for a front end that shows the text elsewhere.
    const auto& captions = graphics().captions();
    auto three = std::find_if(captions.begin(), captions.end(),
                              [](const auto& caption) { return caption.text == "3"; });
    ASSERT_NE(three, captions.end());
    EXPECT_EQ(three->x, 469);
    EXPECT_EQ(three->y, 40);
    EXPECT_TRUE(three->in_cells);
    EXPECT_EQ(three->left, 58 * 8);
    EXPECT_EQ(three->top, 5 * 8);
  });
  machine.press(kEnter);
  machine.then([&] {
    EXPECT_EQ(graphics().text_row(6), std::string(80, ' '));
    EXPECT_TRUE(graphics().captions().empty());
  });
  // After a shift without Enter the labels take the new shift, the lines the old one: the
  // line of sight 4 units right puts node 3 about 19 pixels left of its place.
  machine.type("Rn");
  machine.then([&] {
    EXPECT_EQ(graphics().pixel(469, 40), 15);
    EXPECT_EQ(graphics().text_row(6).find('3'), 55u);  // (450 - 4) div 8 + 1 = 56
  });
  machine.press(kEscape);
  run_tarvelo();
  EXPECT_TRUE(machine.script_done());
}

TEST_F(ViewMeshTest, OptionBitOneDrawsInModeTwoWithLabelsInTheBitmap) {
  write_mesh(kPortalNodes, kPortalMembers);
  machine.probe().be_monochrome();  // not asked: the option digit decides
  enter_viewer();
  int before = 0;
  machine.then([&] {
    EXPECT_EQ(graphics().mode().number, 2);
    EXPECT_EQ(status_row(), "Long=   0 Lat=   0 Xshift=  0 Yshift=  0 Zoom=2^(  0/4)");
    before = set_pixels(graphics());
  });
  machine.type("n");
  machine.then([&] {
    EXPECT_GT(set_pixels(graphics()), before);
    EXPECT_EQ(graphics().text_row(1), std::string(80, ' '));  // no labels as text
    // The digits in the bitmap are captions too: the box of their glyphs, and their node.
    ASSERT_FALSE(graphics().captions().empty());
    for (const auto& caption : graphics().captions()) {
      EXPECT_FALSE(caption.in_cells);
      EXPECT_EQ(caption.right - caption.left + 1, 8 * static_cast<int>(caption.text.size()));
      EXPECT_EQ(caption.bottom - caption.top, 7);
      EXPECT_EQ(caption.left + caption.right + 1, 2 * caption.x);  // centred on the node
      EXPECT_EQ(caption.top, caption.y & ~7);                      // the snap to the row
    }
  });
  machine.press(kEscape);
  run_tarvelo(1);
  EXPECT_FALSE(machine.probe().asked);
  EXPECT_TRUE(machine.script_done());
}

TEST_F(ViewMeshTest, WithoutAGraphicsModeTheChoiceDoesNothing) {
  write_mesh(kPortalNodes, kPortalMembers);
  machine.probe().be_monochrome();
  machine.type("v");
  machine.then([&] { EXPECT_EQ(trimmed(2), kMenuTitle); });
  run_tarvelo();
  EXPECT_TRUE(machine.script_done());
  EXPECT_FALSE(graphics_started());
  EXPECT_TRUE(machine.probe().asked);
}

}  // namespace
}  // namespace tarvelo
