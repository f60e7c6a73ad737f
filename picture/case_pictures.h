#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "picture/case_loads.h"
#include "picture/case_results.h"
#include "picture/picture_viewer.h"
#include "picture/structure.h"

namespace picture {

// The case a key chooses among count cases, the one at current shown: PgDn the next, PgUp the
// one before, a digit 1 to 8 the case of that number. None for any other key, for a case
// that is not there, and for the one shown.
std::optional<std::size_t> chosen_case(platform::Key key, std::size_t current, std::size_t count);

// A number in a picture's words: up to four significant digits, "0" for 0.
std::string shown_number(double value);

// The loads of each case on the structure, with its supports: a case's loads at a time, the
// first one given first, another at the case keys. The first text row says the largest of
// each kind of load, and how many loads stand on nothing the picture has; the status line the
// case and whether the members' own weight is part of it.
class LoadsPicture : public Drawing {
 public:
  LoadsPicture(Structure structure, std::vector<CaseLoads> cases, std::size_t first = 0);

  void draw(platform::display::GraphicsScreen& screen, const StructureBox& box,
            const Projection& projection, Shifts shifts) override;
  std::string status_note() const override;
  bool take_key(platform::Key key) override;
  const Structure& structure() const { return structure_; }

 private:
  Structure structure_;
  std::vector<CaseLoads> cases_;
  std::size_t shown_;
};

// The results of each case on the structure: the deflected shape over the undeformed
// structure (dashed, and dim where the screen has colours), or, after "m", the bending-moment
// diagram on the tension side; "m" again gives the shape back. A case at a time, another at
// the case keys. The first text row says what is drawn and its largest value, and where that
// is; the status line the case and the scale of the shape. The cases given may be some of
// the job's case_count (0 for all of them).
class ResultsPicture : public Drawing {
 public:
  ResultsPicture(Structure structure, std::vector<CaseResults> cases, std::size_t first = 0,
                 std::size_t case_count = 0);

  void draw(platform::display::GraphicsScreen& screen, const StructureBox& box,
            const Projection& projection, Shifts shifts) override;
  std::string status_note() const override;
  bool take_key(platform::Key key) override;
  const Structure& structure() const { return structure_; }

 private:
  // Where the largest value of the curves stands: "at node 7", "in member 12".
  std::string place_of_largest(const CaseResults& results, bool bending) const;

  Structure structure_;
  std::vector<CaseResults> cases_;
  std::size_t shown_;
  std::size_t case_count_;
  bool moments_ = false;
  double scale_ = 0;  // of the shape last drawn
};

}  // namespace picture
