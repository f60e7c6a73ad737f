// BRISKAN's "v" on the scripted PC: the loads of a case on the structure of the job's mesh
// file, the case keys, Esc, and a mesh file that is missing or damaged. The picture of a
// one-member job is compared pixel for pixel with a drawing made here, each arrow and mark
// placed and turned by the rules of the README worked out anew: the view's projection,
// the shares of the diagonal, the barbs in the monitor's pixels, the marks by held directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "briskan/briskan.h"
#include "tests/support/analysis_jobs.h"
#include "tests/support/example_jobs.h"
#include "tests/support/graphics_pixels.h"
#include "tests/support/program_run.h"

namespace briskan {
namespace {

using platform::Key;
using platform::display::GraphicsScreen;
using platform::keys::kEnter;
using platform::keys::kEscape;
using platform::keys::kPageDown;
using platform::keys::kPageUp;
using test_support::AnalysisJob;
using test_support::member_file_line;
using test_support::member_load_line;
using test_support::node_file_line;
using test_support::node_load_line;

// ---- The drawing made here, in mode 9 ----------------------------------------------------

struct Space {
  double x, y, z;
};
Space operator+(Space a, Space b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Space operator-(Space a, Space b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Space operator*(double s, Space a) {
  return {s * a.x, s * a.y, s * a.z};
}

// The colours of the sixteen-colour screen the README gives each thing.
constexpr std::uint8_t kMembers = 15, kSupports = 10, kForces = 12, kMoments = 13, kBands = 14;

constexpr float kXmax = 639, kYmax = 341, kAspect = 1.37F;
// A pixel's width over its height as the monitor shows the drawing area.
const double kPixelAspect = static_cast<double>(kAspect) * 341 / 639;

// The view as ViewMesh fixes it: the box around the nodes and the origin, the angles.
struct View {
  float cx, cy, cz, diagonal;
  float cos_long, sin_long, cos_lat, sin_lat;
  float half_height, half_width;

  View(const std::vector<Space>& nodes, float longitude, float latitude) {
    float low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    for (const Space& n : nodes) {
      const float p[3] = {static_cast<float>(n.x), static_cast<float>(n.y),
                          static_cast<float>(n.z)};
      for (int i = 0; i < 3; ++i) {
        low[i] = std::min(low[i], p[i]);
        high[i] = std::max(high[i], p[i]);
      }
    }
    const float dx = high[0] - low[0], dy = high[1] - low[1], dz = high[2] - low[2];
    diagonal = std::sqrt(dx * dx + dy * dy + dz * dz);
    cx = (high[0] + low[0]) / 2;
    cy = (high[1] + low[1]) / 2;
    cz = (high[2] + low[2]) / 2;
    const float pi = 3.141593F;
    cos_long = std::cos(longitude * pi / 180);
    sin_long = std::sin(longitude * pi / 180);
    cos_lat = std::cos(latitude * pi / 180);
    sin_lat = std::sin(latitude * pi / 180);
    half_height = diagonal / 2;  // zoom 0: S = 2
    half_width = kAspect * diagonal / 2;
  }

  // Projection and screen mapping as written for ViewMesh, no shift.
  std::array<float, 2> screen(Space point) const {
    const float x = static_cast<float>(point.x) - cx, y = static_cast<float>(point.y) - cy,
                z = static_cast<float>(point.z) - cz;
    const float u = x * cos_long - z * sin_long;
    const float v = -x * sin_long * sin_lat + y * cos_lat - z * cos_long * sin_lat;
    const float w = half_width, h = half_height;
    return {std::floor(kXmax - kXmax * (w - u) / (2 * w) + 0.5F),
            std::floor(0 - (0 - kYmax) * (h - v) / (2 * h) + 0.5F)};
  }
};

class Drawing {
 public:
  explicit Drawing(const View& view) : view_(view) {
    screen_.set_mode(*platform::display::graphics_mode(9));
  }

  const GraphicsScreen& screen() const { return screen_; }
  // Every point drawn lies in the drawing area, so that no line is cut.
  bool inside() const { return inside_; }

  void line(std::array<double, 2> a, std::array<double, 2> b, std::uint8_t colour) {
    for (const auto& p : {a, b}) {
      inside_ = inside_ && p[0] >= 0 && p[0] <= kXmax && p[1] >= 0 && p[1] <= kYmax;
    }
    screen_.line(a[0], a[1], b[0], b[1], colour, 0xFFFF);
  }
  std::array<double, 2> at(Space point) const {
    std::array<float, 2> p = view_.screen(point);
    return {p[0], p[1]};
  }
  // A point moved by pixels as the monitor shows them, to the nearest pixel.
  static std::array<double, 2> moved(std::array<double, 2> from, double across, double down) {
    return {std::floor(from[0] + across / kPixelAspect + 0.5), std::floor(from[1] + down + 0.5)};
  }

  // An arrow: its shaft, and one or two pairs of barbs 8 shown pixels long (at most half the
  // shaft) at 30 degrees to it; nothing when the shaft shows under a pixel.
  void arrow(Space tail, Space head, int pairs, std::uint8_t colour) {
    const auto t = at(tail), h = at(head);
    const double bx = (t[0] - h[0]) * kPixelAspect, by = t[1] - h[1];
    const double shaft = std::hypot(bx, by);
    if (shaft < 1) return;
    line(t, h, colour);
    const double barb = std::min(8.0, shaft / 2), ux = bx / shaft, uy = by / shaft;
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    for (int pair = 0; pair < pairs; ++pair) {
      const auto tip = moved(h, pair * barb * ux, pair * barb * uy);
      line(tip, moved(tip, barb * (ux * c - uy * s), barb * (ux * s + uy * c)), colour);
      line(tip, moved(tip, barb * (ux * c + uy * s), barb * (-ux * s + uy * c)), colour);
    }
  }

  // A support's mark: lines given along s, the picture of the ground's normal in shown
  // pixels (toward the node), and across it, s turned a quarter.
  void mark(Space node, Space normal, const std::vector<std::array<double, 4>>& lines) {
    double u = normal.x * view_.cos_long - normal.z * view_.sin_long;
    double v = -normal.x * view_.sin_long * view_.sin_lat + normal.y * view_.cos_lat -
               normal.z * view_.cos_long * view_.sin_lat;
    const double length = std::hypot(u, v);
    const double sx = u / length, sy = -v / length, tx = -sy, ty = sx;
    const auto p = at(node);
    for (const auto& l : lines) {
      line(moved(p, l[0] * sx + l[1] * tx, l[0] * sy + l[1] * ty),
           moved(p, l[2] * sx + l[3] * tx, l[2] * sy + l[3] * ty), kSupports);
    }
  }

  // The status line's row of the 43-row screen clears the bottom of the drawing area.
  void status_line() { screen_.fill_background(0, 336, 639, 341); }

 private:
  const View& view_;
  GraphicsScreen screen_;
  bool inside_ = true;
};

// The marks, as (along, across) to (along, across) in shown pixels.
const std::vector<std::array<double, 4>> kPin = {
    {0, 0, -10, 6}, {0, 0, -10, -6}, {-10, -6, -10, 6}};
std::vector<std::array<double, 4>> roller() {
  std::vector<std::array<double, 4>> lines = kPin;
  lines.push_back({-13, -6, -13, 6});
  return lines;
}
const std::vector<std::array<double, 4>> kFixed = {
    {0, -9, 0, 9}, {0, -9, -5, -14}, {0, -3, -5, -8}, {0, 3, -5, -2}, {0, 9, -5, 4}};
const std::vector<std::array<double, 4>> kSquare = {
    {3, -3, 3, 3}, {-3, -3, -3, 3}, {-3, -3, 3, -3}, {-3, 3, 3, 3}};

// ---- The one-member job --------------------------------------------------------------------

// A member from node 1 to node 2, 5 long, and nodes about it that only hold: a support of
// each kind.
const std::vector<Space> kNodes = {{0, 0, 0}, {4, 3, 0}, {-4, -3, -2}, {8, 6, 4}, {0, 6, 0}};

AnalysisJob one_member_job() {
  return {
      {node_file_line("1", "0", "0", "0", "111111"), node_file_line("2", "4", "3", "0", "111000"),
       node_file_line("3", "-4", "-3", "-2", "010000"),
       node_file_line("4", "8", "6", "4", "100000"), node_file_line("5", "0", "6", "0", "000111")},
      {member_file_line("1", "2", "BEAM")},
      {{"BEAM"}},
      {{{node_load_line("2", {"2", "-4", "1", "3", "-1.5", "2"})},
        {member_load_line("1", "2", "1", "2", "XA"), member_load_line("1", "2", "-2", "-1", "YA"),
         member_load_line("1", "2", "0", "1.5", "ZA"), member_load_line("1", "2", "1", "1", "XP"),
         member_load_line("1", "2", "-1", "-3", "YP"), member_load_line("1", "2", "2", "0", "ZP"),
         member_load_line("1", "2", "1", "1", "XL"), member_load_line("1", "2", ".5", "1", "YL"),
         member_load_line("1", "2", "-1", "1", "ZL")},
        1}}};
}

struct BandLoad {
  double begin, end;
  Space direction;
};

// The expected picture at a view: the member, the supports, the bands, the node load.
GraphicsScreen expected_picture(float longitude, float latitude, bool& inside) {
  const View view(kNodes, longitude, latitude);
  Drawing d(view);
  const Space b = kNodes[0], e = kNodes[1];
  d.line(d.at(b), d.at(e), kMembers);

  const Space up{0, 1, 0};
  d.mark(kNodes[0], up, kFixed);
  d.mark(kNodes[1], up, kPin);
  d.mark(kNodes[2], up, roller());
  d.mark(kNodes[3], {1, 0, 0}, roller());  // it holds x alone
  d.mark(kNodes[4], up, kSquare);

  // The member's own axes, roll 0: x along it, y horizontal (Y x x), z = x x y.
  const Space x{0.8, 0.6, 0}, y{0, 0, -1}, z{-0.6, 0.8, 0};
  const Space X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
  const std::vector<BandLoad> bands = {{1, 2, X}, {-2, -1, Y}, {0, 1.5, Z}, {1, 1, X}, {-1, -3, Y},
                                       {2, 0, Z}, {1, 1, x},   {.5, 1, y},  {-1, 1, z}};
  const double D = view.diagonal;
  const double largest_intensity = 3;
  // Arrows D / 20 apart or as near as divides the member: 5 / (D / 20) rounded.
  const int steps = static_cast<int>(std::round(5 / (D / 20)));
  for (const BandLoad& band : bands) {
    std::array<double, 2> last{};
    for (int k = 0; k <= steps; ++k) {
      const double t = static_cast<double>(k) / steps;
      const Space point = b + t * (e - b);
      const double w = band.begin + (band.end - band.begin) * t;
      const Space tail = point - (w / largest_intensity * (D / 12)) * band.direction;
      d.arrow(tail, point, 1, kBands);
      if (k > 0) d.line(last, d.at(tail), kBands);
      last = d.at(tail);
    }
  }
  // Forces end at their node, D / 8 for the largest; moments start there, D / 10, two heads.
  const Space node = kNodes[1];
  const double forces[3] = {2, -4, 1}, moments[3] = {3, -1.5, 2};
  const Space axes[3] = {X, Y, Z};
  for (int i = 0; i < 3; ++i) d.arrow(node - (forces[i] / 4 * (D / 8)) * axes[i], node, 1, kForces);
  for (int i = 0; i < 3; ++i)
    d.arrow(node, node + (moments[i] / 3 * (D / 10)) * axes[i], 2, kMoments);
  d.status_line();
  inside = d.inside();
  return d.screen();
}

// The pixels that differ, for the message.
std::string differences(const GraphicsScreen& got, const GraphicsScreen& expected) {
  int count = 0;
  std::string first;
  for (int y = 0; y < got.height(); ++y) {
    for (int x = 0; x < got.width(); ++x) {
      if (got.pixel(x, y) == expected.pixel(x, y)) continue;
      if (++count <= 8) {
        first += " (" + std::to_string(x) + "," + std::to_string(y) + ": " +
                 std::to_string(got.pixel(x, y)) + " not " + std::to_string(expected.pixel(x, y)) +
                 ")";
      }
    }
  }
  return std::to_string(count) + " pixels differ:" + first;
}

// ---- The program --------------------------------------------------------------------------

class LoadsPictureTest : public ::testing::Test {
 protected:
  int run_briskan(int option_digit = 0) {
    machine.type("0Y");
    return program.run(test_support::launch_block("BRIDGE.JOB", option_digit));
  }
  std::string trimmed(int r) const { return run.trimmed_row(r); }
  const GraphicsScreen& graphics() const { return machine.graphics(); }
  std::string text_row(int r) const {
    std::string text = graphics().text_row(r);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  std::string status_row() const { return text_row(graphics().mode().text_rows); }

  test_support::ProgramRun run;
  platform::scripted::ScriptedPc& machine = run.machine;
  Briskan program{machine.pc()};
};

const std::string kFrontView = "Long=   0 Lat=   0 Xshift=  0 Yshift=  0 Zoom=2^(  0/4)";

TEST_F(LoadsPictureTest, EachArrowAndMarkStandsWhereItsLoadAndSupportSay) {
  test_support::write_analysis_job(machine.folder(), one_member_job());
  machine.type("v");
  machine.then([&] {
    ASSERT_TRUE(machine.display().in_graphics());
    EXPECT_EQ(graphics().mode().number, 9);
    EXPECT_EQ(status_row(), kFrontView + " Case 1/1 +own weight");
    EXPECT_EQ(text_row(1), "Case 1 of 1: largest force 4, moment 3, member load 3");
    bool inside = false;
    GraphicsScreen expected = expected_picture(0, 0, inside);
    ASSERT_TRUE(inside);
    EXPECT_TRUE(graphics().pixels() == expected.pixels()) << differences(graphics(), expected);
  });
  // Turned, so that the loads along z show too; the picture follows on Enter.
  for (int i = 0; i < 6; ++i) machine.press(platform::keys::kRight);
  for (int i = 0; i < 4; ++i) machine.press(platform::keys::kUp);
  machine.press(kEnter);
  machine.then([&] {
    EXPECT_EQ(status_row(),
              "Long=  30 Lat=  20 Xshift=  0 Yshift=  0 Zoom=2^(  0/4) Case 1/1 +own weight");
    bool inside = false;
    GraphicsScreen expected = expected_picture(30, 20, inside);
    ASSERT_TRUE(inside);
    EXPECT_TRUE(graphics().pixels() == expected.pixels()) << differences(graphics(), expected);
  });
  machine.press(kEscape);
  EXPECT_EQ(run_briskan(), 0);
  EXPECT_TRUE(machine.script_done());
}

// The sample hall: two cases, the first with the members' weight.
class HallPictureTest : public LoadsPictureTest {
 protected:
  void SetUp() override { test_support::copy_example_job(machine.folder(), "HALL", "BRIDGE"); }
  // The case the picture shows, by its status line and its first row.
  void expect_case(int number, const std::string& first_row) {
    machine.then([this, number, first_row] {
      EXPECT_EQ(status_row(), kFrontView + " Case " + std::to_string(number) + "/2" +
                                  (number == 1 ? " +own weight" : ""));
      EXPECT_EQ(text_row(1), first_row);
    });
  }
};

const std::string kHallCase1 = "Case 1 of 2: largest force 5, moment none, member load 1.2";
const std::string kHallCase2 = "Case 2 of 2: largest force 8, moment none, member load 2.4";

TEST_F(HallPictureTest, TheMenuOffersItAndTheCaseKeysChooseAnotherCaseAtOnce) {
  machine.then(
      [&] { EXPECT_EQ(trimmed(22), std::string(20, ' ') + "v) View the loads of this case"); });
  machine.type("v");
  expect_case(1, kHallCase1);
  std::vector<std::uint8_t> first;
  machine.then([&] { first = graphics().pixels(); });
  struct Step {
    Key key;
    int shown;
  };
  // PgDn and PgUp stop at the last and the first case; a digit names one; 9 names none.
  const Step steps[] = {{kPageDown, 2}, {kPageDown, 2},           {Key::character('1'), 1},
                        {kPageUp, 1},   {Key::character('2'), 2}, {Key::character('9'), 2},
                        {kPageUp, 1}};
  for (const Step& step : steps) {
    machine.press(step.key);
    expect_case(step.shown, step.shown == 1 ? kHallCase1 : kHallCase2);
  }
  machine.then([&] { EXPECT_EQ(graphics().pixels(), first); });
  machine.press(kEscape);
  machine.then([&] {
    EXPECT_FALSE(machine.display().in_graphics());
    EXPECT_EQ(trimmed(2), std::string(10, ' ') +
                              "BRISKAN  Main Menu - Load Case # 1  Members' weight INCLUDED");
  });
  EXPECT_EQ(run_briskan(), 0);
  EXPECT_TRUE(machine.script_done());
  EXPECT_FALSE(machine.has_file("BRIDGE.MSH-journal"));
}

// The picture starts at the menu's case, and shows the loads as they stand, unsaved: a case
// just added, with nothing in it but the members' weight just switched on.
TEST_F(HallPictureTest, TheCurrentCaseComesFirstAsItStandsInMemory) {
  const std::string mesh = machine.file("BRIDGE.MSH"), loads = machine.file("BRIDGE.LDS");
  machine.type("m2v");
  expect_case(2, kHallCase2);
  machine.press(kEscape);
  machine.type("awv");
  machine.then([&] {
    EXPECT_EQ(status_row(), kFrontView + " Case 3/3 +own weight");
    EXPECT_EQ(text_row(1), "Case 3 of 3: largest force none, moment none, member load none");
  });
  machine.press(kPageUp);
  machine.then([&] {
    EXPECT_EQ(text_row(1), "Case 2 of 3: largest force 8, moment none, member load 2.4");
  });
  machine.press(kEscape);
  machine.type("0Y");
  EXPECT_EQ(program.run(test_support::launch_block("BRIDGE.JOB")), 0);
  EXPECT_EQ(machine.file("BRIDGE.MSH"), mesh);
  EXPECT_EQ(machine.file("BRIDGE.LDS"), loads);
}

// With the option digit's bit 1 the picture is the 640 x 200 one, its node labels drawn into
// the bitmap, as in ViewMesh.
TEST_F(HallPictureTest, OptionBitOneDrawsInModeTwoAndLabelsTheNodes) {
  machine.probe().be_monochrome();  // not asked
  machine.type("vn");
  machine.then([&] {
    EXPECT_EQ(graphics().mode().number, 2);
    EXPECT_EQ(graphics().captions().size(), 10u);
    EXPECT_EQ(status_row(), kFrontView + " Case 1/2 +own weight");
  });
  machine.press(kEscape);
  EXPECT_EQ(run_briskan(1), 0);
  EXPECT_FALSE(machine.probe().asked);
}

TEST_F(HallPictureTest, WithoutAGraphicsModeTheChoiceDoesNothing) {
  machine.probe().be_monochrome();
  machine.type("v");
  machine.then([&] {
    EXPECT_FALSE(machine.display().in_graphics());
    EXPECT_EQ(trimmed(22), std::string(20, ' ') + "v) View the loads of this case");
  });
  EXPECT_EQ(run_briskan(), 0);
  EXPECT_TRUE(machine.probe().asked);
  EXPECT_EQ(graphics().version(), GraphicsScreen().version());
}

// A mesh file that the picture cannot stand on is said on BRISKAN's screen; a key goes back
// to the main menu, nothing written, nothing asked of TARVELO's handler.
TEST_F(LoadsPictureTest, AMeshFileThatIsMissingOrDamagedIsSaidAndTheMenuFollows) {
  struct Case {
    const char* what;
    std::string mesh;  // "" for none
    std::string first, second;
  };
  const Case cases[] = {
      {"missing", "", "The loads cannot be shown: BRIDGE.MSH is missing.",
       "Their structure comes from the job's mesh file, which TARVELO writes."},
      {"cut short", test_support::dos_lines({" 3 ", node_file_line("1", "0", "0", "0")}),
       "The loads cannot be shown: BRIDGE.MSH cannot be read:",
       "the file ends before its records do (failure 62 at step"},
      {"without nodes", test_support::dos_lines({" 0 ", " 0 "}),
       "The loads cannot be shown: BRIDGE.MSH holds no node.",
       "Their structure comes from the job's mesh file, which TARVELO writes."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ProgramRun here;
    Briskan briskan{here.machine.pc()};
    test_support::write_analysis_job(here.machine.folder(), one_member_job());
    const std::string loads = here.machine.file("BRIDGE.LDS");
    std::filesystem::remove(here.machine.folder() / "BRIDGE.MSH");
    if (!c.mesh.empty()) here.machine.write_file("BRIDGE.MSH", c.mesh);
    here.machine.type("v");
    here.machine.then([&] {
      EXPECT_EQ(here.trimmed_row(10), std::string(9, ' ') + c.first);
      EXPECT_TRUE(here.trimmed_row(12).starts_with(std::string(9, ' ') + c.second))
          << here.trimmed_row(12);
      EXPECT_EQ(here.trimmed_row(25), " Press any key to continue...");
      EXPECT_FALSE(here.machine.display().in_graphics());
    });
    here.machine.press(kEscape);
    here.machine.then([&] {
      EXPECT_EQ(here.trimmed_row(2).substr(10, 33), "BRISKAN  Main Menu - Load Case # ");
    });
    here.machine.type("0Y");
    EXPECT_EQ(briskan.run(test_support::launch_block("BRIDGE.JOB")), 0);
    EXPECT_TRUE(here.machine.script_done());
    EXPECT_EQ(here.machine.file("BRIDGE.MSH"), c.mesh);
    EXPECT_EQ(here.machine.file("BRIDGE.LDS"), loads);
  }
}

// Loads on a node or a member the mesh does not have, or the other way round, or on no
// direction of the nine, stand nowhere: the picture counts them.
TEST_F(LoadsPictureTest, LoadsOnNothingTheMeshHasAreCounted) {
  AnalysisJob job = one_member_job();
  job.cases[0].node_loads = {node_load_line("2", {"1"}), node_load_line("7", {"1"})};
  job.cases[0].member_loads = {
      member_load_line("1", "2", "1", "1", "YA"), member_load_line("2", "1", "1", "1", "YA"),
      member_load_line("1", "3", "1", "1", "YA"), member_load_line("1", "2", "1", "1", "QQ")};
  test_support::write_analysis_job(machine.folder(), job);
  machine.type("v");
  machine.then([&] {
    EXPECT_EQ(text_row(1), "Case 1 of 1: largest force 1, moment none, member load 1");
    EXPECT_EQ(text_row(2), "4 loads stand on no node or member of the mesh: not drawn");
  });
  machine.press(kEscape);
  EXPECT_EQ(run_briskan(), 0);
}

}  // namespace
}  // namespace briskan
