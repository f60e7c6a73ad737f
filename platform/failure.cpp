#include "platform/failure.h"

#include <cctype>
#include <cerrno>
#include <iterator>

namespace platform {
namespace {

struct FailureText {
  Failure code;
  std::string_view words;          // "the file ends before its records do"
  std::string_view written_words;  // for a file being written, where they differ
  bool beside_code;
};

#define PLATFORM_FAILURE_TEXT(name, code, words, written_words, beside_code) \
  FailureText{code, words, written_words, beside_code},
constexpr FailureText kFailureTexts[] = {PLATFORM_FAILURES(PLATFORM_FAILURE_TEXT)};
#undef PLATFORM_FAILURE_TEXT

// A number given to two names would tell one failure in the words of another.
constexpr bool each_code_once() {
  for (std::size_t i = 0; i < std::size(kFailureTexts); ++i) {
    for (std::size_t j = i + 1; j < std::size(kFailureTexts); ++j) {
      if (kFailureTexts[i].code == kFailureTexts[j].code) return false;
    }
  }
  return true;
}
static_assert(each_code_once());

const FailureText* text_of(Failure code) {
  for (const FailureText& text : kFailureTexts) {
    if (text.code == code && !text.words.empty()) return &text;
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
