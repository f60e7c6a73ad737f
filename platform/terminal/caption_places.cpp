/*
 * Finds room for captions greedily: each wish in turn tries a fixed list of moves, nearest first,
 * and takes the first position that is free. A grid of occupied cells, made anew for each call,
 * carries the earlier placements forward, so the order of the wishes decides who gets the better
 * place. A placed caption is not moved again.
 */
#include "platform/terminal/caption_places.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace platform::terminal {
namespace {

// How far a caption may move: this many columns, or half as many rows.
constexpr int kFarthest = 16;

struct Offset {
  int rows, columns;
};

// Every move within reach, nearest first; ties go to the same row, then above, then right.
const std::vector<Offset>& offsets() {
  static const std::vector<Offset> table = [] {
    std::vector<Offset> moves;
    for (int dr = -kFarthest / 2; dr <= kFarthest / 2; ++dr) {
      for (int dc = -kFarthest; dc <= kFarthest; ++dc) {
        if (std::abs(dc) + 2 * std::abs(dr) <= kFarthest) moves.push_back({dr, dc});
      }
    }
    // Sorting on this tuple makes the order total: at distance 2 it is two right, two left, one
    // up, one down.
    auto key = [](const Offset& o) {
      return std::tuple{std::abs(o.columns) + 2 * std::abs(o.rows), std::abs(o.rows), o.rows,
                        std::abs(o.columns), -o.columns};
    };
    std::sort(moves.begin(), moves.end(),
              [&](const Offset& a, const Offset& b) { return key(a) < key(b); });
    return moves;
  }();
  return table;
}

class Taken {
 public:
  Taken(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows), false) {}

  // Inside, off the blocked row, and a blank from every caption on either side.
  bool free(int row, int column, int length, int blocked_row) const {
    if (row < 0 || row >= rows_ || row == blocked_row || column < 0 || column + length > columns_) {
      return false;
    }
    // One cell beyond each end is looked at too: after a caption in columns 10 to 14, the next on
    // that row can start at 16 but not at 15.
    for (int c = column - 1; c <= column + length; ++c) {
      if (c >= 0 && c < columns_ && cells_[index(row, c)]) return false;
    }
    return true;
  }

  // Does no bounds check, so the same position must have passed free() first.
  void take(int row, int column, int length) {
    for (int c = column; c < column + length; ++c) cells_[index(row, c)] = true;
  }

 private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row * columns_ + column);
  }
  int columns_, rows_;
  std::vector<bool> cells_;
};

}  // namespace

std::vector<std::optional<CaptionPlace>> place_captions(const std::vector<CaptionWish>& wishes,
                                                        int columns, int rows, int blocked_row) {
  std::vector<std::optional<CaptionPlace>> places;
  // One empty entry for each wish, since callers match places to captions by index.
  if (columns <= 0 || rows <= 0) return std::vector<std::optional<CaptionPlace>>(wishes.size());
  Taken taken(columns, rows);
  for (const CaptionWish& wish : wishes) {
    // An even length leans right: length 5 starts two cells before the wished column, length 4
    // only one.
    const int start = wish.column - (wish.length - 1) / 2;
    std::optional<CaptionPlace> place;
    for (const Offset& move : offsets()) {
      const int row = wish.row + move.rows, column = start + move.columns;
      if (taken.free(row, column, wish.length, blocked_row)) {
        place = CaptionPlace{row, column};
        taken.take(row, column, wish.length);
        break;
      }
    }
    // Pushed even when empty, to keep the indices in step with the wishes.
    places.push_back(place);
  }
  return places;
}

}  // namespace platform::terminal
