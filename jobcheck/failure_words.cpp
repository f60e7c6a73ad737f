#include "jobcheck/failure_words.h"

namespace jobcheck {

std::string failure_words(platform::Failure code) {
  namespace f = platform::failure;
  switch (code) {
    case f::kTypeMismatch:
      return "no number where a count belongs";
    case f::kFileNotFound:
      return "no such file";
    case f::kDeviceIo:
      return "input/output error";
    case f::kInputPastEnd:
      return "the file ends before its records do";
    case f::kBadFileName:
      return "not a usable file name";
    case f::kTooManyFiles:
      return "too many open files";
    case f::kPermissionDenied:
      return "permission denied";
    case f::kDiskNotReady:
      return "the disk is not ready";
    case f::kPathFileAccess:
      return "not a file that can be read";
    case f::kPathNotFound:
      return "its folder is missing";
    default:
      return "failure";
  }
}

}  // namespace jobcheck
