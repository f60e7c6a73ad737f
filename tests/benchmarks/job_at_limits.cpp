#include "tests/benchmarks/job_at_limits.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace benchmarks {
namespace {

constexpr int kNodes = 128, kMembers = 256, kTypes = 64, kCases = 8, kLoads = 128;

std::string right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string left(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string count(int value) {
  return std::string(" ").append(std::to_string(value)).append(" ");
}

std::string type_name(int number) {
  return std::string("T").append(std::to_string(number));
}

// Each node joined to the next, to the one after that, and the first three to the third
// after them: 127 + 126 + 3 = 256 members.
std::vector<std::pair<int, int>> members() {
  std::vector<std::pair<int, int>> ends;
  for (int step = 1; static_cast<int>(ends.size()) < kMembers; ++step) {
    for (int n = 1; n + step <= kNodes && static_cast<int>(ends.size()) < kMembers; ++n) {
      ends.push_back({n, n + step});
    }
  }
  return ends;
}

void write(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
}

}  // namespace

void write_job_at_limits(const std::filesystem::path& folder) {
  std::vector<std::pair<int, int>> ends = members();

  std::vector<std::string> mesh = {count(kNodes)};
  for (int n = 1; n <= kNodes; ++n) {
    mesh.push_back(right(std::to_string(n), 3) + " " + right(std::to_string(n % 16), 8) + " " +
                   right(std::to_string(n / 16), 8) + " " + right("0", 8) +
                   (n <= 16 ? " 1 1 1 1 1 1" : " 0 0 0 0 0 0"));
  }
  mesh.push_back(count(kMembers));
  for (int m = 1; m <= kMembers; ++m) {
    const auto& [begin, end] = ends[static_cast<std::size_t>(m - 1)];
    mesh.push_back(right(std::to_string(begin), 3) + " " + right(std::to_string(end), 3) +
                   " 1 1      0 " + left(type_name((m - 1) % kTypes + 1), 9));
  }
  write(folder / "LIMITS.MSH", mesh);

  std::vector<std::string> properties = {right(std::to_string(kTypes), 2)};
  for (int t = 1; t <= kTypes; ++t) {
    properties.push_back(left(type_name(t), 9) +
                         ",   78.5  2.1E+08  8.1E+07     .00781  5.696E-05  2.003E-05   5.93E-07 ");
  }
  write(folder / "LIMITS.PRP", properties);

  const std::string value = right("1.5", 11);
  std::vector<std::string> loads = {count(kCases)};
  for (int c = 1; c <= kCases; ++c) {
    loads.push_back(count(kLoads) + count(kLoads) + count(c % 2));
    for (int j = 1; j <= kLoads; ++j) {
      std::string line = right(std::to_string(j), 3);
      for (int v = 0; v < 6; ++v) line += " " + value;
      loads.push_back(line);
    }
    for (int j = 1; j <= kLoads; ++j) {
      const auto& [begin, end] = ends[static_cast<std::size_t>(j - 1)];
      loads.push_back(right(std::to_string(begin), 3) + " " + right(std::to_string(end), 3) + " " +
                      value + " " + value + " YA");
    }
  }
  write(folder / "LIMITS.LDS", loads);
}

}  // namespace benchmarks
