/*
 * Counts the values that had to be changed to fit their fields and words them as one notice. Only
 * the first is kept as text; later ones just raise the count.
 */
#include "common/fit_notices.h"

namespace common {
namespace {

// A value as long as a line of the file cannot stand whole on the status line.
constexpr std::size_t kLongestValue = 14;

std::string trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string shortened(std::string text) {
  if (text.size() <= kLongestValue) return text;
  // The dots count towards the limit: 15 characters become the first 11 and "...", 14 in all.
  return text.substr(0, kLongestValue - 3) + "...";
}

}  // namespace

void FitNotices::note(std::string_view kind, int record_number, std::string_view value,
                      std::string_view stored) {
  // The count goes up even when returning, so the summary covers every value noted.
  if (count_++ > 0) return;
  first_ = std::string(kind) + " record " + std::to_string(record_number) + ": " +
           shortened(trimmed(value)) + " stored as " + trimmed(stored);
}

std::string FitNotices::summary() const {
  if (count_ == 0) return "";
  std::string how_many =
      count_ == 1 ? "1 value changed" : std::to_string(count_) + " values changed";
  return how_many + " to fit. " + first_;
}

}  // namespace common
