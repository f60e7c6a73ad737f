#pragma once

#include <string>
#include <string_view>

namespace platform {

// The system's failure codes. 0 means the operation succeeded.
using Failure = int;

// Every failure code of the system, once: its name, its number, its words to stand inside a
// line ("cannot be read: " and these), the words for a file that was being written where they
// differ, and whether the error handler shows the words beside the code (for the others a
// prompt of their own says enough, or their code and step do). A code with no words of its
// own has none here.
#define PLATFORM_FAILURES(FAILURE)                                                               \
  FAILURE(kOverflow, 6, "", "", false)                                                           \
  FAILURE(kOutOfMemory, 7, "", "", false)                                                        \
  FAILURE(kTypeMismatch, 13, "no number where a count belongs", "", false)                       \
  FAILURE(kDeviceTimeout, 24, "", "", false)                                                     \
  FAILURE(kDeviceFault, 25, "", "", false)                                                       \
  FAILURE(kOutOfPaper, 27, "", "", false)                                                        \
  FAILURE(kBadFileNumber, 52, "", "", false)                                                     \
  FAILURE(kFileNotFound, 53, "no such file: it or its folder is gone", "", true)                 \
  FAILURE(kBadFileMode, 54, "", "", false)                                                       \
  FAILURE(kFileAlreadyOpen, 55, "", "", false)                                                   \
  FAILURE(kDeviceIo, 57, "input/output error", "", false)                                        \
  FAILURE(kDiskFull, 61, "the disk is full", "", false)                                          \
  FAILURE(kInputPastEnd, 62, "the file ends before its records do", "", false)                   \
  FAILURE(kBadFileName, 64, "not a usable file name", "", false)                                 \
  FAILURE(kTooManyFiles, 67, "too many open files", "", false)                                   \
  FAILURE(kDeviceUnavailable, 68, "the device is not there", "", true)                           \
  FAILURE(kPermissionDenied, 70, "permission denied", "the disk or the file is write-protected", \
          false)                                                                                 \
  FAILURE(kDiskNotReady, 71, "the disk is not ready", "", false)                                 \
  FAILURE(kDiskMedia, 72, "", "", false)                                                         \
  FAILURE(kPathFileAccess, 75, "not a regular file: a folder, device or pipe", "", true)         \
  FAILURE(kPathNotFound, 76, "a folder on its way is missing, or links loop", "", true)

namespace failure {
inline constexpr Failure kNone = 0;
#define PLATFORM_FAILURE_NAME(name, code, ...) inline constexpr Failure name = code;
PLATFORM_FAILURES(PLATFORM_FAILURE_NAME)
#undef PLATFORM_FAILURE_NAME
}  // namespace failure

// The words of the failure codes come from the one list, for everything that tells a failure:
// the error handler beside the code on the status line, the job check, the spreadsheet
// exchange and the reorder command inside their lines.

// The failure in a few words, to stand inside a line: "cannot be read: " and these. A code
// without words of its own is "failure".
std::string_view failure_words(Failure code);
// The same for a file that was being written: "cannot be written: " and these.
std::string_view written_failure_words(Failure code);
// What the error handler shows beside the code, short enough for the status line and begun
// as a sentence: "Not a regular file: a folder, device or pipe"; empty for the codes whose
// prompt says enough.
std::string status_line_words(Failure code);

// The operating system's error number as a failure code.
Failure failure_from_errno(int error_number);

}  // namespace platform
