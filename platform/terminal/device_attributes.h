#pragma once

#include <optional>
#include <string_view>

#include "platform/terminal/sixel_image.h"

namespace platform::terminal {

// What a terminal has said about showing pictures.
struct GraphicsAnswers {
  bool attributes_came = false;
  bool sixel = false;                      // the device attributes list sixel graphics
  std::optional<PixelSize> largest_image;  // the largest sixel image the terminal shows whole
};

// Asked when a program first opens its graphics screen, not at its start, so that a terminal
// that never answers costs nothing until then: the largest sixel image (xterm's
// XTSMGRAPHICS), then the primary device attributes, which every terminal answers, and last,
// so that their answer ends the asking.
inline constexpr std::string_view kGraphicsQuestions = "\033[?2;1;0S\033[c";
// How long the first picture waits for the answers.
inline constexpr double kGraphicsAnswerWait = 0.2;

// Whether a terminal's answer to the primary device attributes request ("ESC [ c") lists
// sixel graphics (attribute 4), as in "ESC [ ? 62 ; 4 ; 22 c".
bool attributes_list_sixel(std::string_view answer);

// Takes in a report the terminal sent (ESC [ ? ... and a final byte); false when it answers
// none of the questions.
bool take_graphics_answer(std::string_view report, GraphicsAnswers& answers);

}  // namespace platform::terminal
