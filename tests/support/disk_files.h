#pragma once

#include <unistd.h>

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

// The text with every from in it replaced by to.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// All that can be read from the descriptor until its end.
inline std::string read_to_end(int fd) {
  std::string bytes;
  char block[4096];
  for (ssize_t got; (got = ::read(fd, block, sizeof block)) > 0;) {
    bytes.append(block, static_cast<std::size_t>(got));
  }
  return bytes;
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
