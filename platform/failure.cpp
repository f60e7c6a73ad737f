#include "platform/failure.h"

#include <cerrno>

namespace platform {

std::string_view failure_words(Failure code) {
  switch (code) {
    case failure::kDeviceUnavailable:
      return "The device is not there";
    case failure::kFileNotFound:
      return "No such file: it or its folder is gone";
    case failure::kPathFileAccess:
      return "Not a regular file: a folder, device or pipe";
    case failure::kPathNotFound:
      return "A folder on its way is missing, or links loop";
    default:
      return "";
  }
}

Failure failure_from_errno(int error_number) {
  switch (error_number) {
    case 0:
      return failure::kNone;
    case ENOENT:
      return failure::kFileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return failure::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return failure::kPermissionDenied;
    case EIO:
      return failure::kDeviceIo;
    case EISDIR:
      return failure::kPathFileAccess;
    case ENOTDIR:
    case ELOOP:
      return failure::kPathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
      return failure::kBadFileName;
    case EMFILE:
    case ENFILE:
      return failure::kTooManyFiles;
    case ENXIO:
    case ENODEV:
      return failure::kDeviceUnavailable;
    case ENOMEDIUM:
      return failure::kDiskNotReady;
    case ENOMEM:
      return 7;
    default:
      return failure::kPathFileAccess;
  }
}

}  // namespace platform
