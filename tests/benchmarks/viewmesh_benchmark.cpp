// A redraw of the member limit and its braille picture for the terminal, at 80 x 25 and at
// 200 x 60; the sixel image at both sizes as well. Times are read by people, not asserted.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "common/record_line.h"
#include "platform/display/graphics_screen.h"
#include "platform/terminal/braille_screen.h"
#include "platform/terminal/sixel_image.h"

#include "tests/support/viewmesh_records.h"

namespace {

using tarvelo::MemberNodes;

constexpr int kAcross = 8, kUp = 4, kDeep = 4;  // 128 nodes
constexpr int kMembers = 256;

int node_at(int x, int y, int z) {
  return 1 + x + kAcross * (y + kUp * z);
}

// A space frame of 8 x 4 x 4 nodes, 3 m apart, with 256 of the members between neighbours;
// every fourth member has an end with fixity 0.
struct SpaceFrame {
  tarvelo::MeshRecords mesh;
  std::vector<MemberNodes> ends;

  SpaceFrame() {
    for (int z = 0; z < kDeep; ++z) {
      for (int y = 0; y < kUp; ++y) {
        for (int x = 0; x < kAcross; ++x) {
          common::RecordLine& line = mesh.nodes.record(node_at(x, y, z));
          common::field_put(line, std::to_string(node_at(x, y, z)), 7, 3, true);
          common::field_put(line, std::to_string(3 * x), 12, 8, true);
          common::field_put(line, std::to_string(3 * y), 21, 8, true);
          common::field_put(line, std::to_string(3 * z), 30, 8, true);
        }
      }
    }
    mesh.nodes.set_count(kAcross * kUp * kDeep);
    for (int z = 0; z < kDeep; ++z) {
      for (int y = 0; y < kUp; ++y) {
        for (int x = 0; x < kAcross; ++x) {
          if (x + 1 < kAcross) add(node_at(x, y, z), node_at(x + 1, y, z));
          if (y + 1 < kUp) add(node_at(x, y, z), node_at(x, y + 1, z));
          if (z + 1 < kDeep) add(node_at(x, y, z), node_at(x, y, z + 1));
        }
      }
    }
  }

  void add(int begin, int end) {
    if (mesh.members.count() == kMembers) return;
    int m = mesh.members.count() + 1;
    mesh.members.set_count(m);
    common::RecordLine& line = mesh.members.record(m);
    common::field_put(line, std::to_string(begin), 7, 3, true);
    common::field_put(line, std::to_string(end), 11, 3, true);
    common::field_put(line, m % 4 == 0 ? "0" : "1", 18, 1, true);
    common::field_put(line, "1", 23, 1, true);
    ends.push_back({begin, end});
  }
};

void redraw(benchmark::State& state, const SpaceFrame& frame,
            platform::display::GraphicsScreen& screen) {
  tarvelo::MeshBox box = tarvelo::mesh_box(frame.mesh);
  tarvelo::ViewState view;
  view.Long = 30;
  view.Lat = 20;
  view.Long += static_cast<float>(state.iterations() % 2);  // a new picture every time
  tarvelo::Projection projection = tarvelo::fix_projection(view, box, screen.mode());
  tarvelo::draw_members(screen, frame.mesh, frame.ends, box, projection, 0, 0);
}

void RedrawAndBraille(benchmark::State& state) {
  static const SpaceFrame frame;
  platform::display::GraphicsScreen screen;
  screen.set_mode(*platform::display::graphics_mode(9));
  const int columns = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
  for (auto _ : state) {
    redraw(state, frame, screen);
    platform::terminal::TerminalCells terminal = platform::terminal::braille_screen(
        screen, columns, rows, 0.5, platform::terminal::Glyphs::unicode);
    benchmark::DoNotOptimize(terminal.cells.data());
  }
}
BENCHMARK(RedrawAndBraille)->Args({80, 25})->Args({200, 60})->Unit(benchmark::kMicrosecond);

void RedrawOnly(benchmark::State& state) {
  static const SpaceFrame frame;
  platform::display::GraphicsScreen screen;
  screen.set_mode(*platform::display::graphics_mode(9));
  for (auto _ : state) {
    redraw(state, frame, screen);
    benchmark::DoNotOptimize(screen.pixels().data());
  }
}
BENCHMARK(RedrawOnly)->Unit(benchmark::kMicrosecond);

// The whole sixel image of a redraw in a terminal of 8 x 16 pixel cells.
void RedrawAndSixel(benchmark::State& state) {
  static const SpaceFrame frame;
  platform::display::GraphicsScreen screen;
  screen.set_mode(*platform::display::graphics_mode(9));
  const int columns = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
  std::optional<platform::terminal::SixelPlace> place =
      platform::terminal::sixel_place(screen.mode(), columns, rows, {8, 16}, std::nullopt);
  if (!place) {
    state.SkipWithError("no room for the picture");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    redraw(state, frame, screen);
    platform::terminal::ScaledPicture picture =
        platform::terminal::scaled_picture(screen, place->width, place->height);
    std::string image = platform::terminal::sixel_image(screen, picture, 0, picture.height);
    bytes = image.size();
    benchmark::DoNotOptimize(image.data());
  }
  state.counters["sixel_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(RedrawAndSixel)->Args({80, 25})->Args({200, 60})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
