#include "tests/support/structures.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <sstream>
#include <tuple>

#include "common/record_list.h"
#include "tarvelo/mesh/mesh_records.h"
#include "tests/support/mesh_file_lines.h"

namespace test_support {
namespace {

struct Builder {
  Structure structure;
  std::size_t member_limit = 256;

  int node(double x, double y, double z) {
    structure.nodes.push_back({x, y, z});
    return structure.node_count();
  }
  void member(int begin, int end) {
    if (structure.members.size() < member_limit) structure.members.emplace_back(begin, end);
  }
};

// Whole numbers as they are, others with up to two decimals.
std::string coordinate(double value) {
  std::ostringstream text;
  text << std::round(value * 100) / 100;
  return text.str();
}

std::string node_line(const Structure& structure, int number) {
  const auto& [x, y, z] = structure.nodes[static_cast<std::size_t>(number - 1)];
  return node_file_line(std::to_string(number), coordinate(x), coordinate(y), coordinate(z));
}

std::string member_line(int begin, int end) {
  return member_file_line(std::to_string(begin), std::to_string(end), "BEAM");
}

// A mesh file line's fields put into a record line, each at its column there.
void put_file_line(common::RecordLine& line, const std::string& file_line,
                   const common::RecordKind& kind, const common::FileLayout& layout) {
  for (std::size_t i = 0; i < kind.fields.size(); ++i) {
    const common::FieldTriple& in_file = layout.fields[i];
    common::field_put(line,
                      file_line.substr(static_cast<std::size_t>(in_file.column - 1),
                                       static_cast<std::size_t>(in_file.width)),
                      kind.fields[i]);
  }
}

// The records of the structure, node n of the order as node record n.
common::RecordList node_records(const Structure& structure, const std::vector<int>& order) {
  common::RecordList lines(tarvelo::node_kind(), tarvelo::kNodeLimit);
  for (std::size_t n = 0; n < order.size(); ++n) {
    put_file_line(lines.record(static_cast<int>(n) + 1), node_line(structure, order[n]),
                  tarvelo::node_kind(), tarvelo::node_file_layout());
  }
  lines.set_count(static_cast<int>(order.size()));
  return lines;
}

common::RecordList member_records(const Structure& structure) {
  common::RecordList lines(tarvelo::member_kind(), tarvelo::kMemberLimit);
  for (std::size_t m = 0; m < structure.members.size(); ++m) {
    const auto& [begin, end] = structure.members[m];
    put_file_line(lines.record(static_cast<int>(m) + 1), member_line(begin, end),
                  tarvelo::member_kind(), tarvelo::member_file_layout());
  }
  lines.set_count(structure.member_count());
  return lines;
}

}  // namespace

Structure path(int nodes) {
  Builder b{{"path " + std::to_string(nodes), {}, {}}};
  for (int n = 1; n <= nodes; ++n) b.node(n, 0, 0);
  for (int n = 1; n < nodes; ++n) b.member(n, n + 1);
  return b.structure;
}

Structure cycle(int nodes) {
  Structure s = path(nodes);
  s.name = "cycle " + std::to_string(nodes);
  s.members.emplace_back(nodes, 1);
  return s;
}

Structure star(int nodes) {
  Builder b{{"star " + std::to_string(nodes), {}, {}}};
  b.node(0, 0, 0);
  for (int n = 2; n <= nodes; ++n) {
    double angle = 6.283185307179586 * n / (nodes - 1);
    b.member(1, b.node(10 * std::cos(angle), 0, 10 * std::sin(angle)));
  }
  return b.structure;
}

Structure complete(int nodes) {
  Builder b{{"complete " + std::to_string(nodes), {}, {}}};
  for (int n = 1; n <= nodes; ++n) b.node(n, n * n % 7, n % 3);
  for (int a = 1; a <= nodes; ++a) {
    for (int c = a + 1; c <= nodes; ++c) b.member(a, c);
  }
  return b.structure;
}

Structure grid(int rows, int columns) {
  Builder b{{"grid " + std::to_string(rows) + "x" + std::to_string(columns), {}, {}}};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) b.node(2 * c, 0, 2 * r);
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      int n = r * columns + c + 1;
      if (c + 1 < columns) b.member(n, n + 1);
      if (r + 1 < rows) b.member(n, n + columns);
    }
  }
  return b.structure;
}

Structure plane_frame(int bays, int storeys, int member_limit) {
  Builder b{{"plane frame " + std::to_string(bays) + " bays x " + std::to_string(storeys), {}, {}},
            static_cast<std::size_t>(member_limit)};
  auto at = [&](int level, int column) { return level * (bays + 1) + column + 1; };
  for (int level = 0; level <= storeys; ++level) {
    for (int column = 0; column <= bays; ++column) b.node(6 * column, 3.5 * level, 0);
  }
  for (int level = 0; level < storeys; ++level) {
    for (int column = 0; column <= bays; ++column)
      b.member(at(level, column), at(level + 1, column));
    for (int column = 0; column < bays; ++column) {
      b.member(at(level + 1, column), at(level + 1, column + 1));
    }
  }
  for (int level = 0; level < storeys; ++level) {
    for (int column = 0; column < bays; ++column) {
      b.member(at(level, column), at(level + 1, column + 1));
    }
  }
  return b.structure;
}

Structure space_frame(int columns, int rows, int storeys, int member_limit) {
  Builder b{{"space frame " + std::to_string(columns) + "x" + std::to_string(rows) + "x" +
                 std::to_string(storeys),
             {},
             {}},
            static_cast<std::size_t>(member_limit)};
  auto at = [&](int level, int row, int column) {
    return (level * rows + row) * columns + column + 1;
  };
  for (int level = 0; level <= storeys; ++level) {
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) b.node(5 * column, 3.5 * level, 5 * row);
    }
  }
  for (int level = 0; level < storeys; ++level) {
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        b.member(at(level, row, column), at(level + 1, row, column));
        if (column + 1 < columns)
          b.member(at(level + 1, row, column), at(level + 1, row, column + 1));
        if (row + 1 < rows) b.member(at(level + 1, row, column), at(level + 1, row + 1, column));
      }
    }
  }
  return b.structure;
}

Structure bridge_truss(int panels) {
  Builder b{{"bridge truss " + std::to_string(panels) + " panels", {}, {}}};
  for (int p = 0; p <= panels; ++p) {
    b.node(4 * p, 0, 0);
    b.node(4 * p, 5, 0);
  }
  auto bottom = [](int p) { return 2 * p + 1; };
  auto top = [](int p) { return 2 * p + 2; };
  for (int p = 0; p <= panels; ++p) {
    b.member(bottom(p), top(p));
    if (p == panels) break;
    b.member(bottom(p), bottom(p + 1));
    b.member(top(p), top(p + 1));
    if (2 * p < panels) {
      b.member(top(p), bottom(p + 1));
    } else {
      b.member(bottom(p), top(p + 1));
    }
  }
  return b.structure;
}

Structure tower(int levels, int member_limit) {
  Builder b{{"tower " + std::to_string(levels) + " levels", {}, {}},
            static_cast<std::size_t>(member_limit)};
  const double corner[3][2] = {{0, 0}, {4, 0}, {2, 3.46}};
  for (int level = 0; level < levels; ++level) {
    for (const auto& [x, z] : corner) b.node(x, 2.5 * level, z);
  }
  auto at = [](int level, int corner_number) { return 3 * level + corner_number + 1; };
  for (int level = 0; level < levels; ++level) {
    for (int c = 0; c < 3; ++c) b.member(at(level, c), at(level, (c + 1) % 3));
  }
  for (int level = 0; level + 1 < levels; ++level) {
    for (int c = 0; c < 3; ++c) b.member(at(level, c), at(level + 1, c));
  }
  for (int level = 0; level + 1 < levels; ++level) {
    for (int c = 0; c < 3; ++c) b.member(at(level, c), at(level + 1, (c + 1) % 3));
  }
  return b.structure;
}

Structure plate_with_hole(int size, int hole) {
  Builder b{{"plate " + std::to_string(size) + " with hole " + std::to_string(hole), {}, {}}};
  int first = (size - hole) / 2, last = first + hole;
  auto in_hole = [&](int r, int c) { return r > first && r < last && c > first && c < last; };
  std::vector<int> number(static_cast<std::size_t>((size + 1) * (size + 1)), 0);
  auto at = [&](int r, int c) -> int& {
    return number[static_cast<std::size_t>(r * (size + 1) + c)];
  };
  for (int r = 0; r <= size; ++r) {
    for (int c = 0; c <= size; ++c) {
      if (!in_hole(r, c)) at(r, c) = b.node(c, 0, r);
    }
  }
  auto square_in_hole = [&](int r, int c) {
    return r >= first && r < last && c >= first && c < last;
  };
  for (int r = 0; r <= size; ++r) {
    for (int c = 0; c <= size; ++c) {
      if (at(r, c) == 0) continue;
      bool right_edge =
          c < size && at(r, c + 1) != 0 && !(square_in_hole(r, c) && square_in_hole(r - 1, c));
      bool down_edge =
          r < size && at(r + 1, c) != 0 && !(square_in_hole(r, c) && square_in_hole(r, c - 1));
      if (right_edge) b.member(at(r, c), at(r, c + 1));
      if (down_edge) b.member(at(r, c), at(r + 1, c));
      if (r < size && c < size && !square_in_hole(r, c)) b.member(at(r, c), at(r + 1, c + 1));
    }
  }
  return b.structure;
}

Structure cylinder(int around, int rings, int member_limit) {
  Builder b{{"cylinder " + std::to_string(around) + "x" + std::to_string(rings), {}, {}},
            static_cast<std::size_t>(member_limit)};
  for (int ring = 0; ring < rings; ++ring) {
    for (int i = 0; i < around; ++i) {
      double angle = 6.283185307179586 * i / around;
      b.node(5 * std::cos(angle), 2 * ring, 5 * std::sin(angle));
    }
  }
  auto at = [&](int ring, int i) { return ring * around + (i % around) + 1; };
  for (int ring = 0; ring < rings; ++ring) {
    for (int i = 0; i < around; ++i) {
      b.member(at(ring, i), at(ring, i + 1));
      if (ring + 1 < rings) {
        b.member(at(ring, i), at(ring + 1, i));
        b.member(at(ring, i), at(ring + 1, i + 1));
      }
    }
  }
  return b.structure;
}

Structure scattered(int nodes, int members, unsigned seed) {
  Builder b{{"scattered " + std::to_string(nodes) + " seed " + std::to_string(seed), {}, {}},
            static_cast<std::size_t>(members)};
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> place(0, 10000);
  for (int n = 0; n < nodes; ++n) b.node(place(random) / 100.0, 0, place(random) / 100.0);
  std::vector<std::tuple<double, int, int>> pairs;
  for (int a = 0; a < nodes; ++a) {
    for (int c = a + 1; c < nodes; ++c) {
      const auto& p = b.structure.nodes[static_cast<std::size_t>(a)];
      const auto& q = b.structure.nodes[static_cast<std::size_t>(c)];
      pairs.emplace_back(std::hypot(p[0] - q[0], p[2] - q[2]), a + 1, c + 1);
    }
  }
  std::sort(pairs.begin(), pairs.end());
  for (const auto& [length, a, c] : pairs) b.member(a, c);
  return b.structure;
}

Structure petersen() {
  Builder b{{"Petersen graph", {}, {}}};
  for (int i = 0; i < 5; ++i) {
    double angle = 1.2566370614359172 * i;
    b.node(10 * std::sin(angle), 10 * std::cos(angle), 0);
  }
  for (int i = 0; i < 5; ++i) {
    double angle = 1.2566370614359172 * i;
    b.node(5 * std::sin(angle), 5 * std::cos(angle), 0);
  }
  for (int i = 0; i < 5; ++i) {
    b.member(i + 1, (i + 1) % 5 + 1);
    b.member(i + 6, (i + 2) % 5 + 6);
    b.member(i + 1, i + 6);
  }
  return b.structure;
}

std::vector<int> shuffled_order(int nodes, unsigned seed) {
  std::vector<int> order = made_order(nodes);
  std::mt19937 random(seed);
  std::shuffle(order.begin(), order.end(), random);
  return order;
}

std::vector<int> made_order(int nodes) {
  std::vector<int> order(static_cast<std::size_t>(nodes));
  std::iota(order.begin(), order.end(), 1);
  return order;
}

tarvelo::BandwidthLists structure_lists(const Structure& structure, const std::vector<int>& order) {
  tarvelo::BandwidthLists lists;
  tarvelo::fill_lists(lists, node_records(structure, order), member_records(structure));
  return lists;
}

std::string mesh_file_bytes(const Structure& structure, const std::vector<int>& order) {
  std::vector<std::string> nodes;
  for (int number : order) nodes.push_back(node_line(structure, number));
  std::vector<std::string> members;
  for (const auto& [begin, end] : structure.members) members.push_back(member_line(begin, end));
  return mesh_file(nodes, members);
}

}  // namespace test_support
