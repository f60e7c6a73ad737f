#pragma once

#include <string>
#include <string_view>

namespace platform {

// The system's failure codes. 0 means the operation succeeded.
using Failure = int;

namespace failure {
inline constexpr Failure kNone = 0;
inline constexpr Failure kOverflow = 6;
inline constexpr Failure kOutOfMemory = 7;
inline constexpr Failure kTypeMismatch = 13;
inline constexpr Failure kDeviceTimeout = 24;
inline constexpr Failure kDeviceFault = 25;
inline constexpr Failure kOutOfPaper = 27;
inline constexpr Failure kBadFileNumber = 52;
inline constexpr Failure kFileNotFound = 53;
inline constexpr Failure kBadFileMode = 54;
inline constexpr Failure kFileAlreadyOpen = 55;
inline constexpr Failure kDeviceIo = 57;
inline constexpr Failure kDiskFull = 61;
inline constexpr Failure kInputPastEnd = 62;
inline constexpr Failure kBadFileName = 64;
inline constexpr Failure kTooManyFiles = 67;
inline constexpr Failure kDeviceUnavailable = 68;
inline constexpr Failure kPermissionDenied = 70;
inline constexpr Failure kDiskNotReady = 71;
inline constexpr Failure kDiskMedia = 72;
inline constexpr Failure kPathFileAccess = 75;
inline constexpr Failure kPathNotFound = 76;
}  // namespace failure

// The words of the failure codes come from one table, for everything that tells a failure:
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
