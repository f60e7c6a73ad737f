#include "platform/failure.h"

#include <array>
#include <cctype>
#include <cerrno>

namespace platform {
namespace {

namespace f = failure;

struct FailureText {
  Failure code;
  std::string_view words;          // "the file ends before its records do"
  std::string_view written_words;  // for a file being written, where they differ
  // The error handler shows the words beside the code; the other codes have a prompt of
  // their own, or their code and step say enough there.
  bool beside_code;
};

constexpr std::array<FailureText, 12> kFailureTexts = {{
    {f::kTypeMismatch, "no number where a count belongs", "", false},
    {f::kFileNotFound, "no such file: it or its folder is gone", "", true},
    {f::kDeviceIo, "input/output error", "", false},
    {f::kDiskFull, "the disk is full", "", false},
    {f::kInputPastEnd, "the file ends before its records do", "", false},
    {f::kBadFileName, "not a usable file name", "", false},
    {f::kTooManyFiles, "too many open files", "", false},
    {f::kDeviceUnavailable, "the device is not there", "", true},
    {f::kPermissionDenied, "permission denied", "the disk or the file is write-protected", false},
    {f::kDiskNotReady, "the disk is not ready", "", false},
    {f::kPathFileAccess, "not a regular file: a folder, device or pipe", "", true},
    {f::kPathNotFound, "a folder on its way is missing, or links loop", "", true},
}};

const FailureText* text_of(Failure code) {
  for (const FailureText& text : kFailureTexts) {
    if (text.code == code) return &text;
  }
  return nullptr;
}

}  // namespace

std::string_view failure_words(Failure code) {
  const FailureText* text = text_of(code);
  return text ? text->words : "failure";
}

std::string_view written_failure_words(Failure code) {
  const FailureText* text = text_of(code);
  if (text && !text->written_words.empty()) return text->written_words;
  return failure_words(code);
}

std::string status_line_words(Failure code) {
  const FailureText* text = text_of(code);
  if (!text || !text->beside_code) return "";
  std::string words(text->words);
  words.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(words.front())));
  return words;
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
      return failure::kOutOfMemory;
    default:
      return failure::kPathFileAccess;
  }
}

}  // namespace platform
