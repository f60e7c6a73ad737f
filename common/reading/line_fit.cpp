#include "common/reading/line_fit.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/reading/data_file_lines.h"

namespace common {
namespace {

std::string line_notice(int line, std::string_view words, std::string_view file_name) {
  std::string notice = "Line " + std::to_string(line) + " ";
  return notice.append(words).append(": ").append(file_name);
}

}  // namespace

void LineFit::took_in_doubt(int line, std::string_view words, std::string_view kind_name,
                            int number) {
  if (doubtful_line_ != 0) return;
  doubtful_line_ = line;
  doubtful_words_ = in_place_of(words, kind_name, number);
}

void LineFit::refuse(int line, std::string_view words) {
  if (doubtful_line_ != 0) {
    line = doubtful_line_;
    words = doubtful_words_;
  }
  refuse_data_file(messages_, line_notice(line, words, messages_.data_file_name()), line);
}

void LineFit::past_the_records(int line) {
  constexpr std::string_view kWords = "and what follows lie past the last record the counts give";
  if (doubtful_line_ != 0) refuse(line, kWords);
  messages_.held_notice(line_notice(line, kWords, messages_.data_file_name()));
}

std::string record_words(std::string_view kind_name, int number) {
  std::string words(kind_name);
  if (!words.empty()) {
    words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  }
  return words + " record " + std::to_string(number);
}

std::string in_place_of(std::string_view words, std::string_view kind_name, int number) {
  // One text that the parts go into: a piece as short as " where " the compiler would build
  // from the bytes of numbers, which the package's spelling check then reads as "whe".
  std::string record = record_words(kind_name, number);
  char text[160];
  int length = std::snprintf(text, sizeof text, "%.*s where %s belongs",
                             static_cast<int>(std::min<std::size_t>(words.size(), 80)),
                             words.data(), record.c_str());
  return std::string(text, static_cast<std::size_t>(std::clamp(length, 0, 159)));
}

}  // namespace common
