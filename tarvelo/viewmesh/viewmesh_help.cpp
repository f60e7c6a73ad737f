#include "tarvelo/viewmesh/viewmesh_help.h"

#include <string>

#include "common/screens/prompts.h"

namespace tarvelo {
namespace {

using common::fast_print;

// The PC's own characters, written straight into the cells so that they show as glyphs.
const std::string kRightArrow(1, '\x1A');
const std::string kLeftArrow(1, '\x1B');
const std::string kUpArrow(1, '\x18');
const std::string kDownArrow(1, '\x19');
const std::string kDegree(1, static_cast<char>(248));
const std::string kQuarter(1, static_cast<char>(172));

void cursor_text(platform::Pc& pc, int row, int column, std::string_view text) {
  pc.screen.locate(row, column);
  pc.screen.print_line(text);
}

void wait_any_key(platform::Pc& pc) {
  fast_print(pc, 25, 1, " Press any key to continue...");
  pc.keyboard.wait_key();
}

}  // namespace

void show_angle_definitions(platform::Pc& pc) {
  pc.screen.clear();
  fast_print(pc, 2, 9, "ANGLE Definitions");
  fast_print(pc, 3, 9, "-----------------");
  cursor_text(pc, 3, 58, "y");
  fast_print(pc, 4, 58, "|");
  fast_print(pc, 5, 9, "The x,y,z coordinate system has (initially)      |      L");
  fast_print(pc, 6, 9, "the +z axis pointing at YOU, the +y pointing     |     /|");
  fast_print(pc, 7, 9, "vertically up, and the +x axis pointing to       |    / |");
  fast_print(pc, 8, 9, "your right.   YOU are looking in the             |   /  |");
  fast_print(pc, 9, 9, "-z direction.");
  fast_print(pc, 9, 58, "|  /   |");
  fast_print(pc, 10, 58, "| /    |");
  fast_print(pc, 11, 9, "Suppose YOU are at L looking toward the          |/     |");
  fast_print(pc, 12, 9, "origin O .  The angle LO makes with its          O------|------------x");
  fast_print(pc, 13, 9, "projection PO on the xz plane is defined        / \\     |");
  fast_print(pc, 14, 9, "the LATitude angle, measured positive          /   \\    |");
  fast_print(pc, 15, 9, "from the xz plane toward the +y axis.         /     \\   |");
  fast_print(pc, 16, 54, "/       \\  |");
  fast_print(pc, 17, 9, "The angle PO makes with the z axis is       /         \\ |");
  fast_print(pc, 18, 9, "defined the LONGitude angle measured       /           \\|");
  fast_print(pc, 19, 9, "positive from the +z axis toward the      /             P");
  fast_print(pc, 20, 9, "+x axis.");
  cursor_text(pc, 20, 50, "z");
  fast_print(pc, 22, 9, "These two angles are similar to");
  fast_print(pc, 23, 9, "LONGitude and LATitude on a GLOBE of the world.");
  wait_any_key(pc);
}

void show_viewer_instructions(platform::Pc& pc) {
  const std::string steps = " increments)";
  pc.screen.clear();
  fast_print(pc, 2, 3, "Step-by-Step Instructions for ViewMesh:");
  fast_print(pc, 4, 4,
             "1.   Use " + kRightArrow + " to increase LONGitude angle (by 5" + kDegree + steps);
  fast_print(pc, 5, 13, kLeftArrow + " to decrease LONGitude angle (by 5" + kDegree + steps);
  fast_print(pc, 6, 13, kUpArrow + " to increase LATitude  angle (by 5" + kDegree + steps);
  fast_print(pc, 7, 13, kDownArrow + " to decrease LATitude  angle (by 5" + kDegree + steps);
  fast_print(pc, 9, 13, "r to laterally XSHIFT line of sight Right (with [shift] step 4x)");
  fast_print(pc, 10, 13, "l to laterally XSHIFT line of sight Left  (with [shift] step 4x)");
  fast_print(pc, 11, 13, "u to laterally YSHIFT line of sight Up    (with [shift] step 4x)");
  fast_print(pc, 12, 13, "d to laterally YSHIFT line of sight Down  (with [shift] step 4x)");
  fast_print(pc, 14, 13, "i to ZOOM In to 1/(2^" + kQuarter + ") x previous distance");
  fast_print(pc, 15, 13, "o to ZOOM Out to  (2^" + kQuarter + ") x previous distance");
  fast_print(pc, 17, 9, "AFTER setting Long,Lat,Xshift,Yshift,and Zoom");
  fast_print(pc, 19, 4, "2.   Press ENTER key to VIEW new perspective");
  fast_print(pc, 21, 3, "(3.   Use n to show NODE numbers of structure {optional})");
  fast_print(pc, 23, 4, "4.   Repeat Steps 1,2 & (3), OR Press [Esc] key to return to menu");
  wait_any_key(pc);
}

}  // namespace tarvelo
