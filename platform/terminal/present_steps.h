#pragma once

#include <optional>

#include "platform/screen.h"

namespace platform::terminal {

// ncurses scrolls the terminal where rows of the new picture stand elsewhere in the old one,
// but it knows rows by their characters alone. When the record editor moves a line, the line
// that leaves the reverse field row shows again plain one row up, and ncurses scrolls the
// field row away with the rows around it and then paints its bars back: a dozen attribute
// changes of a dozen bytes each. Presenting first a picture in which such rows keep what
// they showed (or are blank, where keeping would match another row) lets the rows around
// scroll on their own and the field row change only in the characters that differ.
//
// The picture to present before `next`, or none when `next` needs no such step.
std::optional<TextScreen::Cells> first_step(const TextScreen::Cells& shown,
                                            const TextScreen::Cells& next);

}  // namespace platform::terminal
