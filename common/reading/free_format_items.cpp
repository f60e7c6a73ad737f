/*
 * Cuts a line into items by moving one position, at_, along it. Each item call skips leading gaps,
 * takes a view, and leaves at_ after the item's separator, so calls must follow the order of the
 * items on the line. At the line end they return empty views.
 */
#include "common/reading/free_format_items.h"

namespace common {
namespace {

bool is_gap(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string_view FreeFormatItems::number_item() {
  skip_gaps();
  std::size_t start = at_;
  while (at_ < line_.size() && !is_gap(line_[at_]) && line_[at_] != ',') ++at_;
  std::string_view item = line_.substr(start, at_ - start);
  skip_separator();
  return item;
}

std::string_view FreeFormatItems::text_item() {
  skip_gaps();
  if (at_ < line_.size() && line_[at_] == '"') {
    std::size_t close = line_.find('"', at_ + 1);
    std::size_t end = close == std::string_view::npos ? line_.size() : close;
    std::string_view item = line_.substr(at_ + 1, end - at_ - 1);
    // Without a closing quote the item runs to the line end, and there is no quote to step over.
    at_ = end == line_.size() ? end : end + 1;
    skip_separator();
    return item;
  }
  // Blanks before the comma stay in an unquoted text, unlike those after a number.
  std::size_t comma = line_.find(',', at_);
  std::size_t end = comma == std::string_view::npos ? line_.size() : comma;
  std::string_view item = line_.substr(at_, end - at_);
  at_ = comma == std::string_view::npos ? end : end + 1;
  return item;
}

bool FreeFormatItems::has_items() const {
  for (std::size_t i = at_; i < line_.size(); ++i) {
    if (!is_gap(line_[i])) return true;
  }
  return false;
}

void FreeFormatItems::skip_gaps() {
  while (at_ < line_.size() && is_gap(line_[at_])) ++at_;
}

// Empty or blank text passes too, so a caller that minds must test for it first; "1 2" fails
// because the scan stops at the 2.
bool is_one_number_item(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && is_gap(text[at])) ++at;
  while (at < text.size() && !is_gap(text[at]) && text[at] != ',') ++at;
  while (at < text.size() && is_gap(text[at])) ++at;
  return at == text.size();
}

void FreeFormatItems::skip_separator() {
  skip_gaps();
  // Takes one comma at most, so that "3,,5" reads as 3, an empty item and 5.
  if (at_ < line_.size() && line_[at_] == ',') ++at_;
}

}  // namespace common
