#include "launcher/block_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "launcher/block_leftovers.h"

namespace launcher {
namespace {

constexpr std::string_view kFolderPrefix = "volmerik-";

std::filesystem::path temporary_root() {
  const char* tmpdir = std::getenv("TMPDIR");
  return tmpdir != nullptr && *tmpdir != '\0' ? std::filesystem::path(tmpdir) : "/tmp";
}

std::string failed(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

BlockFile::BlockFile(std::filesystem::path folder)
    : folder_(std::move(folder)), path_(folder_ / "launch_block") {}

BlockFile::~BlockFile() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
  if (lock_ >= 0) ::close(lock_);
}

std::unique_ptr<BlockFile> BlockFile::write(const common::LaunchBlock& block,
                                            std::string& problem) {
  std::error_code error;
  std::filesystem::path root = std::filesystem::absolute(temporary_root(), error);
  if (!error) remove_block_leftovers(root, kFolderPrefix);
  std::string pattern = (root / (std::string(kFolderPrefix) + "XXXXXX")).string();
  if (error || ::mkdtemp(pattern.data()) == nullptr) {
    problem = failed("cannot make a folder in", root);
    return nullptr;
  }
  std::unique_ptr<BlockFile> file(new BlockFile(pattern));

  int fd = ::open(file->path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  // The lock has a descriptor of its own, kept while the program runs; the program's
  // reading is not hindered by it.
  if (fd >= 0) {
    file->lock_ = ::open(file->path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (file->lock_ >= 0) ::flock(file->lock_, LOCK_EX);
  }
  std::FILE* stream = fd < 0 ? nullptr : ::fdopen(fd, "wb");
  if (stream == nullptr) {
    problem = failed("cannot make", file->path_);
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  const common::LaunchBlock::Bytes& bytes = block.bytes();
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  if (std::fclose(stream) != 0 || !written) {
    problem = failed("cannot write", file->path_);
    return nullptr;
  }
  return file;
}

}  // namespace launcher
