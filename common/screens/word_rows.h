#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// How much of a text goes on a row of width characters: all of it when it fits, otherwise up
// to its last blank that fits, and only a word longer than the row is cut, at the row's end.
std::size_t row_length(std::string_view text, std::size_t width);

// A text in rows of at most width characters, broken at blanks so that no word is cut; only a
// word longer than a row is, at the row's end. Blanks where a row breaks go.
std::vector<std::string> word_rows(std::string_view text, std::size_t width);

// Why a prompt waits and the way out after it ("Esc: back to the main menu"), for the rows
// above the prompt, at most width characters each: one row when both fit in it, two broken
// between words when not. What does not fit in two ends in "..." before the way out.
std::vector<std::string> reason_rows(std::string_view said, std::string_view way_out,
                                     std::size_t width);

}  // namespace common
