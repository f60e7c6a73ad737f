#pragma once

#include <string_view>

namespace common {

// Takes the free-format items of one data file line, one after another: a number item
// skips blanks and tabs and ends at a blank, a tab, a comma or the line end; a text item
// skips leading blanks and ends at a comma or the line end, or runs between double quotes.
// The blanks after an item and one comma belong to it. Items are views into the line.
class FreeFormatItems {
 public:
  FreeFormatItems() = default;
  explicit FreeFormatItems(std::string_view line) : line_(line) {}

  std::string_view number_item();
  std::string_view text_item();

  // Whether anything but blanks and tabs is left on the line.
  bool has_items() const;

 private:
  void skip_gaps();
  void skip_separator();
  std::string_view line_;
  std::size_t at_ = 0;
};

// Whether a text is one number item as the reader takes it and nothing else: no blank, tab,
// line end or comma inside it, and nothing but those blanks, tabs and line ends around it.
bool is_one_number_item(std::string_view text);

}  // namespace common
