/*
 * Collects values altered to fit their fields, trimmed of outer blanks, and words each one through
 * the same sentence for both the single notice and the list.
 */
#include "common/screens/fit_notices.h"

#include "common/text/blanks.h"

namespace common {
namespace {

// A value as long as a line of the file cannot stand whole on the status line.
constexpr std::size_t kLongestValue = 14;

std::string shortened(std::string text) {
  if (text.size() <= kLongestValue) return text;
  // Eleven characters and three dots make 14, so a 20-character value loses its last nine.
  return text.substr(0, kLongestValue - 3) + "...";
}

}  // namespace

void FitNotices::note(std::string_view kind, int record_number, std::string_view value,
                      std::string_view stored) {
  // The views are copied into strings, so a note outlives the line it was read from.
  notes_.push_back(Note{std::string(kind), record_number, std::string(without_blanks_around(value)),
                        std::string(without_blanks_around(stored))});
}

std::string FitNotices::summary() const {
  if (notes_.empty()) return "";
  // The wording is fixed at one value and names the first note only, so callers check the size
  // beforehand.
  return "1 value changed to fit. " + told(notes_.front());
}

std::vector<std::string> FitNotices::lines() const {
  std::vector<std::string> all;
  for (const Note& note : notes_) all.push_back(told(note));
  return all;
}

std::string FitNotices::told(const Note& note) {
  return note.kind + " record " + std::to_string(note.record_number) + ": " +
         shortened(note.value) + " stored as " + note.stored;
}

}  // namespace common
