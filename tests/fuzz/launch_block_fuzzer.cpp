// The launch-block reader on any bytes: the texts, the option digit and the base name stay
// inside their fields whatever the block holds.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "common/launch_block.h"
#include "tests/support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test_support::TempFolder folder;
  std::string path = (folder.path() / "block").string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  common::CommandTail tail = common::read_command_tail(path);
  if ((tail.kind == common::CommandTail::Kind::block) != (size == common::LaunchBlock::kSize)) {
    std::abort();
  }
  if (!tail.block) return 0;
  const common::LaunchBlock& block = *tail.block;
  int digit = block.option_digit();
  std::string base = block.base_name();
  bool sound = digit >= 0 && digit <= 9 && base.size() <= 80 &&
               (base.empty() || base.back() == '.') && block.option_text().size() <= 60 &&
               block.spare_text_1().size() <= 80 && block.spare_text_2().size() <= 80 &&
               std::memcmp(block.bytes().data(), data, size) == 0;
  if (!sound) std::abort();
  return 0;
}
