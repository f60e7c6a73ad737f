#include "picture/case_pictures.h"

#include <cmath>
#include <utility>

#include "common/text/number_text.h"
#include "picture/ink.h"
#include "picture/load_drawing.h"
#include "picture/result_drawing.h"
#include "picture/supports.h"
#include "picture/wire_frame.h"

namespace picture {
namespace {

using platform::display::GraphicsScreen;

constexpr int kTitleRow = 1;
constexpr std::size_t kLongestFixed = 8;

// A row of text over the top of the picture, as much as the screen's width holds.
void title(GraphicsScreen& screen, int row, std::string text) {
  text.resize(std::min<std::size_t>(text.size(), GraphicsScreen::kTextColumns));
  screen.locate(row, 1);
  screen.print(text);
}

std::string case_of(int number, std::size_t count) {
  return "Case " + std::to_string(number) + " of " + std::to_string(count);
}

std::string short_case(int number, std::size_t count) {
  return " Case " + std::to_string(number) + "/" + std::to_string(count);
}

std::string largest_or_none(double size) {
  return size > 0 ? shown_number(size) : "none";
}

}  // namespace

std::optional<std::size_t> chosen_case(platform::Key key, std::size_t current, std::size_t count) {
  std::optional<std::size_t> chosen;
  if (key == platform::keys::kPageDown && current + 1 < count) chosen = current + 1;
  if (key == platform::keys::kPageUp && current > 0) chosen = current - 1;
  if (!key.is_extended() && key.code >= '1' && key.code <= '8') {
    std::size_t digit = static_cast<std::size_t>(key.code - '1');
    if (digit < count) chosen = digit;
  }
  if (chosen == current) return std::nullopt;
  return chosen;
}

std::string shown_number(double value) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return "?";
  constexpr double kLargest = 3.4e38;
  common::DecimalDigits digits =
      common::decimal_digits(static_cast<float>(std::fmin(std::fabs(value), kLargest)), 4);
  std::string text = common::fixed_form(digits);
  if (text.size() > kLongestFixed) text = common::exponent_form(digits);
  return value < 0 ? "-" + text : text;
}

LoadsPicture::LoadsPicture(Structure structure, std::vector<CaseLoads> cases, std::size_t first)
    : structure_(std::move(structure)), cases_(std::move(cases)), shown_(first) {}

void LoadsPicture::draw(GraphicsScreen& screen, const StructureBox& box,
                        const Projection& projection, Shifts shifts) {
  draw_members(screen, structure_, box, projection, shifts, pen(screen.mode(), Ink::structure));
  draw_supports(screen, structure_, projection, shifts, pen(screen.mode(), Ink::support));
  if (cases_.empty()) return;
  const CaseLoads& loads = cases_[shown_];
  draw_case_loads(screen, structure_, box, projection, shifts, loads);
  const LoadSizes sizes = load_sizes(loads);
  title(screen, kTitleRow,
        case_of(loads.number, cases_.size()) + ": largest force " + largest_or_none(sizes.force) +
            ", moment " + largest_or_none(sizes.moment) + ", member load " +
            largest_or_none(sizes.member_load));
  if (loads.unplaced > 0) {
    title(screen, kTitleRow + 1,
          std::to_string(loads.unplaced) + (loads.unplaced == 1 ? " load stands" : " loads stand") +
              " on no node or member of the mesh: not drawn");
  }
}

std::string LoadsPicture::status_note() const {
  if (cases_.empty()) return {};
  const CaseLoads& loads = cases_[shown_];
  return short_case(loads.number, cases_.size()) + (loads.own_weight ? " +own weight" : "");
}

bool LoadsPicture::take_key(platform::Key key) {
  std::optional<std::size_t> chosen = chosen_case(key, shown_, cases_.size());
  if (!chosen) return false;
  shown_ = *chosen;
  return true;
}

ResultsPicture::ResultsPicture(Structure structure, std::vector<CaseResults> cases,
                               std::size_t first, std::size_t case_count)
    : structure_(std::move(structure)),
      cases_(std::move(cases)),
      shown_(first),
      case_count_(case_count != 0 ? case_count : cases_.size()) {}

std::string ResultsPicture::place_of_largest(const CaseResults& results, bool bending) const {
  double largest = -1;
  std::string place;
  for (std::size_t m = 0; m < results.members.size() && m < structure_.members.size(); ++m) {
    const MemberCurve& curve = results.members[m];
    const std::vector<Vector>& values = bending ? curve.bending : curve.displacement;
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (!(values[k].norm() > largest)) continue;
      largest = values[k].norm();
      const Bar& bar = structure_.members[m];
      const bool at_end = k == 0 || k + 1 == values.size();
      place =
          at_end
              ? "at node " +
                    structure_.nodes[static_cast<std::size_t>(k == 0 ? bar.begin : bar.end)].label
              : "in member " + std::to_string(m + 1);
    }
  }
  return place;
}

void ResultsPicture::draw(GraphicsScreen& screen, const StructureBox& box,
                          const Projection& projection, Shifts shifts) {
  const platform::display::GraphicsMode& mode = screen.mode();
  draw_members(screen, structure_, box, projection, shifts,
               pen(mode, moments_ ? Ink::structure : Ink::undeformed));
  draw_supports(screen, structure_, projection, shifts, pen(mode, Ink::support));
  scale_ = 0;
  if (cases_.empty()) return;
  const CaseResults& results = cases_[shown_];
  const std::string which = case_of(results.number, case_count_);
  if (moments_) {
    const double largest = largest_bending(results);
    draw_bending_moments(screen, structure_, box, projection, shifts, results);
    title(screen, kTitleRow,
          which + ": bending moments, tension side; " +
              (largest > 0
                   ? "the largest " + shown_number(largest) + " " + place_of_largest(results, true)
                   : "none"));
    return;
  }
  scale_ = draw_deflected_shape(screen, structure_, box, projection, shifts, results);
  title(screen, kTitleRow,
        which + ": deflected shape" +
            (scale_ > 0 ? " x" + shown_number(scale_) + "; largest displacement " +
                              shown_number(largest_displacement(results)) + " " +
                              place_of_largest(results, false)
                        : ": nothing moves"));
}

std::string ResultsPicture::status_note() const {
  if (cases_.empty()) return {};
  const std::string which = short_case(cases_[shown_].number, case_count_);
  if (moments_) return which + " moments";
  return which + (scale_ > 0 ? " shape x" + shown_number(scale_) : " shape");
}

bool ResultsPicture::take_key(platform::Key key) {
  if (!key.is_extended() && key.folded() == 'M') {
    moments_ = !moments_;
    return true;
  }
  std::optional<std::size_t> chosen = chosen_case(key, shown_, cases_.size());
  if (!chosen) return false;
  shown_ = *chosen;
  return true;
}

}  // namespace picture
