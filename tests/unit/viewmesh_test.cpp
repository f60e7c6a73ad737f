#include <gtest/gtest.h>

#include "tests/support/graphics_pixels.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/record_line.h"
#include "platform/display/graphics_screen.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/viewmesh_records.h"

namespace tarvelo {
namespace {

using test_support::graphics_screen_of;
using test_support::set_pixels;

using platform::Key;
using platform::display::graphics_mode;
using platform::display::GraphicsScreen;

// A box with its centre at the origin and a diagonal of 100: the shift unit is 1.
MeshBox box_of_100() {
  MeshBox box;
  box.diagonal = 100;
  box.shift_unit = 1;
  return box;
}

Projection projection_for(ViewState view, int mode = 2) {
  return fix_projection(view, box_of_100(), *graphics_mode(mode));
}

TEST(ViewMeshProjection, AnglesTurnThePointAboutTheCentre) {
  struct Case {
    float longitude, latitude;
    float u, v;
  };
  const SpacePoint point{3, 4, 5};
  for (const Case& c : {Case{0, 0, 3, 4}, Case{90, 0, -5, 4}, Case{-90, 0, 5, 4},
                        Case{0, 90, 3, -5}, Case{180, 0, -3, 4}, Case{360, 0, 3, 4}}) {
    ViewState view;
    view.Long = c.longitude;
    view.Lat = c.latitude;
    PlanePoint projected = project(projection_for(view), point);
    EXPECT_NEAR(projected.u, c.u, 1e-4) << c.longitude << " " << c.latitude;
    EXPECT_NEAR(projected.v, c.v, 1e-4) << c.longitude << " " << c.latitude;
  }
  MeshBox box = box_of_100();
  box.cx = 55;
  Projection shifted = fix_projection(ViewState{}, box, *graphics_mode(2));
  EXPECT_NEAR(project(shifted, {100, 0, 0}).u, 45, 1e-4);
}

TEST(ViewMeshProjection, TheScreenMappingPutsTheLineOfSightInTheMiddle) {
  struct Case {
    int mode;
    float zoom;
    float u, v, xshift, yshift;
    float column, row;
  };
  // Zoom 0 in mode 2: H = 50, W = 120.
  const Case cases[] = {
      {2, 0, 0, 0, 0, 0, 320, 100},    {2, 0, 120, 50, 0, 0, 639, 0},
      {2, 0, -120, -50, 0, 0, 0, 199}, {2, 0, 10, -7, 10, -7, 320, 100},
      {2, -4, 0, 100, 0, 0, 320, 0},   {2, 4, 0, 25, 0, 0, 320, 0},
      {2, 0, 200, 0, 0, 0, 852, 100},  {9, 0, 0, 0, 0, 0, 320, 171},
      {9, 0, 68.5F, 50, 0, 0, 639, 0}, {3, 0, 71.5F, -50, 0, 0, 719, 333},
  };
  for (const Case& c : cases) {
    ViewState view;
    view.Zoom = c.zoom;
    ScreenPoint at = to_screen(projection_for(view, c.mode), {c.u, c.v}, c.xshift, c.yshift);
    EXPECT_EQ(at.column, c.column) << c.mode << " " << c.zoom << " " << c.u;
    EXPECT_EQ(at.row, c.row) << c.mode << " " << c.zoom << " " << c.v;
  }
}

TEST(ViewMeshClipping, LinesAreCutAtTheBorderOfTheDrawingArea) {
  struct Case {
    ScreenPoint p1, p2;
    int pixels;
    std::vector<std::pair<int, int>> set;
  };
  const Case cases[] = {
      {{-100, 100}, {700, 100}, 640, {{0, 100}, {639, 100}}},
      {{-10, -10}, {-5, 300}, 0, {}},                    // both left of the area
      {{0, 0}, {639, 0}, 640, {{0, 0}, {639, 0}}},       // the border belongs to it
      {{-50, 100}, {100, -50}, 51, {{0, 50}, {50, 0}}},  // cut twice
      {{-10, 5}, {5, -10}, 0, {}},                       // passes by the corner
      {{320, -1000}, {320, 1000}, 200, {{320, 0}, {320, 199}}},
      {{639.6F, 10}, {600, 10}, 40, {{639, 10}, {600, 10}}},
      {{639.6F, 10}, {700, 10}, 0, {}},  // right of the area by a fraction
      {{10, 10}, {20, 20}, 11, {{10, 10}, {20, 20}}},
  };
  for (const Case& c : cases) {
    GraphicsScreen screen = graphics_screen_of(2);
    clipped_line(screen, c.p1, c.p2);
    EXPECT_EQ(set_pixels(screen), c.pixels) << c.p1.column << "," << c.p1.row;
    for (auto [x, y] : c.set) EXPECT_EQ(screen.pixel(x, y), 1) << x << "," << y;
  }
  GraphicsScreen screen = graphics_screen_of(9);  // mode 9 ends at row 341
  clipped_line(screen, {10, 300}, {10, 349});
  EXPECT_EQ(set_pixels(screen), 42);
}

MeshRecords two_nodes_one_member(const std::string& fixity) {
  using tarvelo_test::member_file_line;
  using tarvelo_test::member_record;
  using tarvelo_test::node_file_line;
  using tarvelo_test::node_record;
  MeshRecords mesh;
  mesh.nodes.record(1) = common::line_from(node_record(node_file_line("1", "0", "0", "0")));
  mesh.nodes.record(2) = common::line_from(node_record(node_file_line("2", "100", "0", "0")));
  mesh.nodes.set_count(2);
  mesh.members.record(1) =
      common::line_from(member_record(member_file_line("1", "2", "B", fixity)));
  mesh.members.set_count(1);
  return mesh;
}

// The columns of row 100 that a member from x = 0 to x = 100 covers in mode 2.
std::pair<int, int> drawn_span(const std::string& fixity) {
  MeshRecords mesh = two_nodes_one_member(fixity);
  MeshBox box = mesh_box(mesh);
  GraphicsScreen screen = graphics_screen_of(2);
  draw_members(screen, mesh, {{1, 2}}, box, fix_projection(ViewState{}, box, screen.mode()), 0, 0);
  int first = -1, last = -1;
  for (int x = 0; x < 640; ++x) {
    if (screen.pixel(x, 100) == 0) continue;
    if (first < 0) first = x;
    last = x;
  }
  EXPECT_EQ(set_pixels(screen), last - first + 1) << fixity;
  return {first, last};
}

TEST(ViewMeshProjection, TheBoxAlwaysHoldsTheOrigin) {
  using tarvelo_test::node_file_line;
  using tarvelo_test::node_record;
  MeshRecords mesh;
  mesh.nodes.record(1) = common::line_from(node_record(node_file_line("1", "100", "2", "-3")));
  mesh.nodes.record(2) = common::line_from(node_record(node_file_line("2", "110", "4", "-1")));
  mesh.nodes.set_count(2);
  MeshBox box = mesh_box(mesh);
  EXPECT_FLOAT_EQ(box.xmin, 0);
  EXPECT_FLOAT_EQ(box.xmax, 110);
  EXPECT_FLOAT_EQ(box.cx, 55);
  EXPECT_FLOAT_EQ(box.cy, 2);
  EXPECT_FLOAT_EQ(box.cz, -1.5F);
  EXPECT_FLOAT_EQ(box.diagonal, std::sqrt(110.0F * 110 + 4 * 4 + 3 * 3));
  EXPECT_FLOAT_EQ(box.shift_unit, box.diagonal / 100);
}

TEST(ViewMeshDrawing, AnEndWithFixityZeroStopsShortOfItsNodeByAFortiethOfTheDiagonal) {
  EXPECT_FLOAT_EQ(fixity_gap(200, 50), 0.1F);
  MeshBox box = mesh_box(two_nodes_one_member("11"));
  EXPECT_FLOAT_EQ(box.diagonal, 100);
  EXPECT_FLOAT_EQ(box.cx, 50);
  // u from -50 to 50; a gap moves an end 2.5 along the member.
  EXPECT_EQ(drawn_span("11"), std::make_pair(186, 453));
  EXPECT_EQ(drawn_span("01"), std::make_pair(193, 453));
  EXPECT_EQ(drawn_span("10"), std::make_pair(186, 446));
  EXPECT_EQ(drawn_span("00"), std::make_pair(193, 446));
}

TEST(ViewMeshDrawing, ShiftMarkersShowOnlyInsideTheirRangesAndGoWhenMoved) {
  GraphicsScreen screen = graphics_screen_of(2);
  ShiftMarkers markers;
  markers.prepare(screen);
  EXPECT_EQ(set_pixels(screen), 0);
  markers.move_vertical(screen, 638);  // the last column a marker may start at
  EXPECT_EQ(set_pixels(screen), 400);
  EXPECT_EQ(screen.pixel(639, 199), 1);
  markers.move_vertical(screen, 639);  // the old one goes, no new one comes
  EXPECT_EQ(set_pixels(screen), 0);
  EXPECT_EQ(markers.column(), 639);
  markers.move_vertical(screen, 100);
  EXPECT_EQ(screen.pixel(100, 50), 1);
  EXPECT_EQ(screen.pixel(101, 50), 1);
  EXPECT_EQ(set_pixels(screen), 400);
  markers.move_vertical(screen, -1);
  EXPECT_EQ(set_pixels(screen), 0);
  markers.move_horizontal(screen, 185);  // Ymax - 14
  EXPECT_EQ(set_pixels(screen), 640);
  markers.move_horizontal(screen, 186);
  EXPECT_EQ(set_pixels(screen), 0);
  markers.move_horizontal(screen, 0);
  EXPECT_EQ(screen.pixel(639, 0), 1);
  markers.forget();
  EXPECT_EQ(markers.row(), -1);
}

// The pixels of an 8 x 8 cell as the font's rows.
std::vector<int> cell_rows(const GraphicsScreen& screen, int left, int top) {
  std::vector<int> rows;
  for (int r = 0; r < 8; ++r) {
    int bits = 0;
    for (int c = 0; c < 8; ++c) bits = bits << 1 | (screen.pixel(left + c, top + r) != 0);
    rows.push_back(bits);
  }
  return rows;
}

const std::vector<int> kSeven = {0xFC, 0xCC, 0x0C, 0x18, 0x30, 0x30, 0x30, 0x00};
const std::vector<int> kOne = {0x30, 0x70, 0x30, 0x30, 0x30, 0x30, 0xFC, 0x00};
const std::vector<int> kZero = {0x7C, 0xC6, 0xCE, 0xDE, 0xF6, 0xE6, 0x7C, 0x00};
const std::vector<int> kFive = {0xFC, 0xC0, 0xF8, 0x0C, 0x0C, 0xCC, 0x78, 0x00};

TEST(ViewMeshLabels, ModeTwoDigitsArePaintedIntoTheBitmapCentredOnTheNode) {
  {
    GraphicsScreen screen = graphics_screen_of(2);
    screen.line(90, 100, 110, 100);  // under the label: hidden inside the cell only
    draw_glyph_label(screen, 0, 0, 7, 100, 100, false);
    EXPECT_EQ(cell_rows(screen, 96, 97), kSeven);
    EXPECT_EQ(screen.pixel(95, 100), 1);
    EXPECT_EQ(screen.pixel(104, 100), 1);
    EXPECT_EQ(set_pixels(screen), 20 + 13);  // the digit's 20 pixels and the line outside
  }
  {
    GraphicsScreen screen = graphics_screen_of(2);
    draw_glyph_label(screen, 1, 0, 5, 101, 50, false);  // an inner zero is drawn
    EXPECT_EQ(cell_rows(screen, 89, 47), kOne);
    EXPECT_EQ(cell_rows(screen, 97, 47), kZero);
    EXPECT_EQ(cell_rows(screen, 105, 47), kFive);
  }
  {
    GraphicsScreen screen = graphics_screen_of(2);
    draw_glyph_label(screen, 0, 5, 0, 100, 100, true);  // snapped to rows 96 to 103
    EXPECT_EQ(cell_rows(screen, 92, 96), kFive);
    EXPECT_EQ(cell_rows(screen, 100, 96), kZero);
    EXPECT_EQ(screen.pixel(92, 95), 0);
  }
  for (auto [x, y] :
       {std::pair{12, 100}, std::pair{627, 100}, std::pair{100, 6}, std::pair{100, 185}}) {
    GraphicsScreen screen = graphics_screen_of(2);
    draw_glyph_label(screen, 1, 2, 3, x, y, false);
    EXPECT_EQ(set_pixels(screen), 0) << x << "," << y;
  }
  GraphicsScreen screen = graphics_screen_of(2);
  draw_glyph_label(screen, 0, 0, 1, 13, 184, false);  // the last places that get one
  EXPECT_EQ(cell_rows(screen, 9, 181), kOne);
}

TEST(ViewMeshLabels, ModesThreeAndNineWriteTheNumberAtTheNearestCell) {
  struct Case {
    int mode, px, py, length, row, column;
  };
  for (const Case& c : {Case{9, 100, 50, 2, 7, 12}, Case{3, 100, 50, 2, 4, 11},
                        Case{9, 3, 3, 3, 1, 0}, Case{9, 0, 0, 1, 1, 1}, Case{3, 4, 0, 1, 1, 1},
                        Case{3, 13, 13, 1, 1, 1}, Case{3, 14, 14, 1, 2, 2}}) {
    TextCell cell = label_cell(*graphics_mode(c.mode), c.px, c.py, c.length);
    EXPECT_EQ(cell.row, c.row) << c.mode << " " << c.px << "," << c.py;
    EXPECT_EQ(cell.column, c.column) << c.mode << " " << c.px << "," << c.py;
  }
}

TEST(ViewMeshView, KeysChangeTheViewAsTheirTableSays) {
  using platform::keys::kDown;
  using platform::keys::kLeft;
  using platform::keys::kRight;
  using platform::keys::kUp;
  struct Case {
    Key key;
    ViewAction action;
    ViewState after;
  };
  const Case cases[] = {
      {Key::character('n'), ViewAction::node_labels, {}},
      {Key::character('N'), ViewAction::node_labels, {}},
      {Key::character('r'), ViewAction::vertical_marker, {0, 0, 1, 0, 0}},
      {Key::character('R'), ViewAction::vertical_marker, {0, 0, 4, 0, 0}},
      {Key::character('l'), ViewAction::vertical_marker, {0, 0, -1, 0, 0}},
      {Key::character('L'), ViewAction::vertical_marker, {0, 0, -4, 0, 0}},
      {Key::character('u'), ViewAction::horizontal_marker, {0, 0, 0, 1, 0}},
      {Key::character('U'), ViewAction::horizontal_marker, {0, 0, 0, 4, 0}},
      {Key::character('d'), ViewAction::horizontal_marker, {0, 0, 0, -1, 0}},
      {Key::character('D'), ViewAction::horizontal_marker, {0, 0, 0, -4, 0}},
      {kRight, ViewAction::status_line, {5, 0, 0, 0, 0}},
      {kLeft, ViewAction::status_line, {-5, 0, 0, 0, 0}},
      {kUp, ViewAction::status_line, {0, 5, 0, 0, 0}},
      {kDown, ViewAction::status_line, {0, -5, 0, 0, 0}},
      {Key::character('i'), ViewAction::status_line, {0, 0, 0, 0, 1}},
      {Key::character('I'), ViewAction::status_line, {0, 0, 0, 0, 1}},
      {Key::character('o'), ViewAction::status_line, {0, 0, 0, 0, -1}},
      {Key::character('O'), ViewAction::status_line, {0, 0, 0, 0, -1}},
      {platform::keys::kEnter, ViewAction::redraw, {}},
      {platform::keys::kEscape, ViewAction::leave, {}},
      {Key::character('x'), ViewAction::status_line, {}},
      {Key::character(static_cast<std::uint8_t>('n' | 128)), ViewAction::status_line, {}},
      {Key::extended('N'), ViewAction::status_line, {}},
      {platform::keys::function(1), ViewAction::status_line, {}},
  };
  for (const Case& c : cases) {
    ViewState view;
    EXPECT_EQ(apply_view_key(view, c.key), c.action) << int(c.key.code) << "/" << int(c.key.scan);
    EXPECT_EQ(status_text(view), status_text(c.after)) << int(c.key.code) << "/" << int(c.key.scan);
  }
}

TEST(ViewMeshView, TheStatusLineShowsTheViewRoundedIntoItsPictures) {
  ViewState view;
  EXPECT_EQ(status_text(view), "Long=   0 Lat=   0 Xshift=  0 Yshift=  0 Zoom=2^(  0/4)");
  for (int i = 0; i < 72; ++i) apply_view_key(view, platform::keys::kRight);
  for (int i = 0; i < 3; ++i) apply_view_key(view, platform::keys::kDown);
  apply_view_key(view, Key::character('L'));
  apply_view_key(view, Key::character('u'));
  for (int i = 0; i < 4; ++i) apply_view_key(view, Key::character('o'));
  EXPECT_EQ(status_text(view), "Long= 360 Lat= -15 Xshift= -4 Yshift=  1 Zoom=2^( -4/4)");
  // 72 turns of 5 degrees are drawn like none.
  SpacePoint point{3, 4, 5};
  PlanePoint turned = project(projection_for(view), point);
  EXPECT_NEAR(turned.u, project(projection_for(ViewState{0, -15, 0, 0, -4}), point).u, 1e-4);
}

}  // namespace
}  // namespace tarvelo
