#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/disk.h"

namespace test_support {

// The bytes written as the file name through the disk, opened, written and closed: the
// first failure, or none.
inline platform::Failure save(platform::Disk& disk, const std::string& name,
                              const std::string& bytes) {
  std::unique_ptr<platform::OutputChannel> channel;
  if (platform::Failure failed = disk.open_output(name, channel)) return failed;
  if (platform::Failure failed = channel->write(bytes)) return failed;
  return channel->close();
}

// What the disk told of its last opening, a line each, "" when nothing.
inline std::string notices_of(platform::Disk& disk) {
  std::string text;
  for (const std::string& notice : disk.take_notices()) text += (text.empty() ? "" : "\n") + notice;
  return text;
}

// The file's bytes, or "" when there is none.
inline std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void put_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The lines of the bytes, cut at each line feed; a carriage return stays in its line.
inline std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The names in a folder, sorted.
inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace test_support
