// The start-up argument: the descriptor the launcher hands the block down as is let go once
// the block is read. (The files that are no block: the programs' own start, in a terminal.)
#include "common/launch_block.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace common {
namespace {

const LaunchBlock kBlock = *LaunchBlock::build(" 4", "BRIDGE.JOB");

std::string bytes_of(const LaunchBlock& block) {
  return std::string(reinterpret_cast<const char*>(block.bytes().data()), block.bytes().size());
}

TEST(CommandTail, ABlockHandedDownAsAnOpenFileIsReadAndItsDescriptorLetGo) {
  int fd = ::memfd_create("launch_block", 0);
  ASSERT_GE(fd, 0);
  std::string bytes = bytes_of(kBlock);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  CommandTail tail = read_command_tail("/proc/self/fd/" + std::to_string(fd));
  ASSERT_EQ(tail.kind, CommandTail::Kind::block) << tail.problem;
  EXPECT_EQ(tail.block->bytes(), kBlock.bytes());
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1) << "still open";
}

}  // namespace
}  // namespace common
