/*
 * Small screen and keyboard helpers, of which all but the status-line wipe wait for the user
 * before returning.
 */
#include "common/screens/prompts.h"

#include <string>

#include "platform/line_input.h"

namespace common {

void clear_status_line(Pc& pc) {
  pc.screen.locate(kStatusRow, 1);
  pc.screen.print(std::string(75, ' '));
}

void press_any_key(Pc& pc) {
  pc.screen.locate(kStatusRow, 1);
  pc.screen.print("Press ANY key to continue ...");
  pc.keyboard.wait_key();
}

bool ask_yes(Pc& pc) {
  return pc.keyboard.wait_key().is_yes();
}

void line_prompt(Pc& pc, std::string_view prompt) {
  pc.screen.print(prompt);
  platform::line_input(pc);
}

bool line_prompt_or_escape(Pc& pc, std::string_view prompt) {
  pc.screen.print(prompt);
  // The typed text is dropped; only whether the input ended with a value or by Esc is kept.
  return platform::line_input_or_escape(pc).has_value();
}

}  // namespace common
