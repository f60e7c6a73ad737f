// The rules of the pictures that hold apart from any job: the case keys, numbers in a
// picture's words, the kinds of support, and the curves of a solved case drawn through their
// points at the scale the largest value gives.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "picture/case_pictures.h"
#include "picture/ink.h"
#include "picture/result_drawing.h"
#include "picture/supports.h"
#include "tests/support/graphics_pixels.h"

namespace picture {
namespace {

using platform::Key;

TEST(PictureCases, TheCaseKeysChooseAmongTheCasesThere) {
  struct Case {
    Key key;
    std::size_t current, count;
    std::optional<std::size_t> chosen;
  };
  const Case cases[] = {
      {platform::keys::kPageDown, 0, 3, 1},
      {platform::keys::kPageDown, 2, 3, std::nullopt},
      {platform::keys::kPageUp, 2, 3, 1},
      {platform::keys::kPageUp, 0, 3, std::nullopt},
      {Key::character('1'), 2, 3, 0},
      {Key::character('3'), 0, 3, 2},
      {Key::character('8'), 0, 8, 7},
      {Key::character('4'), 0, 3, std::nullopt},
      {Key::character('2'), 1, 3, std::nullopt},  // the one shown
      {Key::character('9'), 0, 8, std::nullopt},
      {Key::character('0'), 0, 8, std::nullopt},
      {Key::extended('1'), 0, 3, std::nullopt},
      {Key::character('m'), 0, 3, std::nullopt},
      {platform::keys::kPageDown, 0, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chosen_case(c.key, c.current, c.count), c.chosen)
        << int(c.key.code) << "/" << int(c.key.scan) << " at " << c.current << " of " << c.count;
  }
}

TEST(PictureCases, NumbersTakeFourDigitsAtMost) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {5, "5"},
      {1.2, "1.2"},
      {-2.5, "-2.5"},
      {212.345, "212.3"},
      {.0066664, ".006666"},
      {12345, "12350"},
      {123456789, "1.235E+08"},
      {.00001234, "1.234E-05"},
      {1e300, "3.4E+38"},
      {NAN, "?"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(shown_number(value), text) << value;
}

TEST(PictureSupports, TheHeldDirectionsMakeTheKindAndItsGround) {
  struct Case {
    Held held;
    SupportKind kind;
    std::optional<Vector> normal;
  };
  const Vector up{0, 1, 0};
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1}, SupportKind::fixed, up},
      {{1, 1, 1, 0, 0, 0}, SupportKind::pin, up},
      {{1, 1, 1, 1, 1, 0}, SupportKind::pin, up},
      {{0, 1, 0, 0, 0, 0}, SupportKind::roller, up},
      {{1, 1, 0, 0, 0, 1}, SupportKind::roller, up},
      {{1, 0, 0, 0, 0, 0}, SupportKind::roller, Vector{1, 0, 0}},
      {{1, 0, 1, 0, 0, 0}, SupportKind::roller, Vector{1, 0, 0}},
      {{0, 0, 1, 1, 1, 1}, SupportKind::roller, Vector{0, 0, 1}},
      {{0, 0, 0, 0, 1, 0}, SupportKind::turning, std::nullopt},
      {{0, 0, 0, 0, 0, 0}, SupportKind::none, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(support_kind(c.held), c.kind);
    EXPECT_EQ(ground_normal(c.held), c.normal);
  }
}

TEST(PictureInks, SixteenColoursGiveEachItsOwnTwoColoursTheForeground) {
  const auto& sixteen = *platform::display::graphics_mode(9);
  for (int mode : {2, 3}) {
    for (Ink ink : {Ink::structure, Ink::support, Ink::force, Ink::moment, Ink::member_load,
                    Ink::undeformed, Ink::deflected, Ink::bending}) {
      EXPECT_EQ(pen(*platform::display::graphics_mode(mode), ink).colour, 1);
      EXPECT_EQ(pen(sixteen, ink).pattern, ink == Ink::undeformed ? kDashed : kSolid);
    }
  }
  EXPECT_EQ(pen(sixteen, Ink::undeformed).colour, 8);  // dark grey
  EXPECT_EQ(pen(*platform::display::graphics_mode(2), Ink::undeformed).pattern, kDashed);
}

// A beam of 10 along x whose curve bulges up by 2 at its middle, down by 1 in its bending:
// front view, mode 9, the box from the origin to (10, 0, 0), so D = 10.
Structure beam() {
  Structure structure;
  structure.nodes = {{{0, 0, 0}, "1", {}}, {{10, 0, 0}, "2", {}}};
  structure.members = {{0, 1, false, false, 0}};
  return structure;
}

CaseResults bulge() {
  CaseResults results{1, {MemberCurve{}}};
  for (int k = 0; k <= 4; ++k) {
    double t = k / 4.0;
    results.members[0].displacement.push_back({0, 8 * t * (1 - t), 0});
    results.members[0].bending.push_back({0, -4 * t * (1 - t), 0});
  }
  return results;
}

// Front view of the box (0..10, 0, 0) in mode 9: H = 5, W = 6.85, centred on (5, 0, 0).
ScreenPoint front(double x, double y) {
  const float u = static_cast<float>(x) - 5, v = static_cast<float>(y), w = 1.37F * 10 / 2, h = 5;
  return {std::floor(639 - 639 * (w - u) / (2 * w) + 0.5F),
          std::floor(0 - (0 - 341.0F) * (h - v) / (2 * h) + 0.5F)};
}

TEST(PictureResults, TheCurvesRunThroughTheirPointsTheLargestATenthOfTheDiagonal) {
  for (bool moments : {false, true}) {
    SCOPED_TRACE(moments ? "moments" : "shape");
    platform::display::GraphicsScreen screen = test_support::graphics_screen_of(9);
    ResultsPicture picture(beam(), {bulge()});
    if (moments) picture.take_key(Key::character('m'));
    const Structure structure = beam();
    const StructureBox box = structure_box(structure);
    ASSERT_FLOAT_EQ(box.diagonal, 10);
    picture.draw(screen, box, fix_projection(ViewState{}, box, screen.mode()), {});
    // The largest, 2 (or 1), is drawn 1 long: the points rise by t(1 - t) 4 (or fall by it).
    for (int k = 0; k <= 4; ++k) {
      const double t = k / 4.0, x = 10 * t, y = (moments ? -4 : 4) * t * (1 - t);
      const ScreenPoint p = front(x, y);
      EXPECT_EQ(screen.pixel(static_cast<int>(p.column), static_cast<int>(p.row)),
                moments ? 11 : 15)
          << "point " << k;
    }
    EXPECT_EQ(picture.status_note(), moments ? " Case 1/1 moments" : " Case 1/1 shape x.5");
    // The undeformed beam dashed and dim under the shape; solid under the moments.
    const ScreenPoint from = front(0, 0), to = front(10, 0);
    int dim = 0, dark = 0, white = 0;
    for (int x = static_cast<int>(from.column); x <= static_cast<int>(to.column); ++x) {
      std::uint8_t colour = screen.pixel(x, static_cast<int>(from.row));
      dim += colour == 8;
      dark += colour == 0;
      white += colour == 15;
    }
    if (moments) {
      EXPECT_EQ(dim, 0);
      EXPECT_GT(white, 400);
      // The ordinates at the ends: 0 long here, the moment being 0 there.
    } else {
      EXPECT_GT(dim, 100);
      EXPECT_GT(dark, 200);
    }
  }
}

}  // namespace
}  // namespace picture
