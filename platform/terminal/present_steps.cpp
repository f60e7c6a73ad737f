#include "platform/terminal/present_steps.h"

#include <algorithm>
#include <vector>

namespace platform::terminal {
namespace {

using Cells = TextScreen::Cells;
constexpr int kColumns = TextScreen::kColumns;

const Cell* row_of(const Cells& cells, int row) {
  return cells.data() + (row - 1) * kColumns;
}

Cell* row_of(Cells& cells, int row) {
  return cells.data() + (row - 1) * kColumns;
}

// Reverse is the only look the terminal gives a cell.
bool reverse(const Cell& cell) {
  return (cell.attribute & 0x70) != 0;
}

bool same_characters(const Cell* a, const Cell* b) {
  return std::equal(a, a + kColumns, b,
                    [](const Cell& x, const Cell& y) { return x.character == y.character; });
}

bool same_looks(const Cell* a, const Cell* b) {
  return std::equal(a, a + kColumns, b,
                    [](const Cell& x, const Cell& y) { return reverse(x) == reverse(y); });
}

bool same_cells(const Cell* a, const Cell* b) {
  return same_characters(a, b) && same_looks(a, b);
}

// A changed row whose characters stood in another row of another look.
bool crosses_looks(const Cells& shown, const Cells& next, int row) {
  const Cell* wanted = row_of(next, row);
  if (same_cells(row_of(shown, row), wanted)) return false;
  for (int other = 1; other <= TextScreen::kRows; ++other) {
    const Cell* was = row_of(shown, other);
    if (other != row && same_characters(was, wanted) && !same_looks(was, wanted)) return true;
  }
  return false;
}

bool characters_elsewhere(const Cells& cells, int row, const Cell* characters) {
  for (int other = 1; other <= TextScreen::kRows; ++other) {
    if (other != row && same_characters(row_of(cells, other), characters)) return true;
  }
  return false;
}

}  // namespace

std::optional<Cells> first_step(const Cells& shown, const Cells& next) {
  std::vector<int> held;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    if (crosses_looks(shown, next, row)) held.push_back(row);
  }
  if (held.empty()) return std::nullopt;
  Cells step = next;
  for (int row : held) std::fill_n(row_of(step, row), kColumns, Cell{});
  for (int row : held) {
    const Cell* was = row_of(shown, row);
    if (!characters_elsewhere(step, row, was)) std::copy_n(was, kColumns, row_of(step, row));
  }
  return step;
}

}  // namespace platform::terminal
