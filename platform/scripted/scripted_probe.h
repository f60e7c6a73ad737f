#pragma once

#include <optional>
#include <set>

#include "platform/display/display_probe.h"

namespace platform::scripted {

// A machine's display as a test sets it up: each answer of the identification, and a record
// of the ports that were asked. Unless told otherwise it is a video graphics array.
class ScriptedProbe : public display::DisplayProbe {
 public:
  ScriptedProbe();

  // The answers.
  std::optional<display::CombinationCodes> combination;
  std::optional<int> switch_setting;
  std::set<int> answering_ports;
  bool retrace_bit_changes = false;  // the monochrome status port's bit 7 follows the retrace
  std::uint8_t card_id_bits = 0;     // bits 4 to 6 of that port
  int mode = 3;

  // The usual machines, by their adapter: answers as each of them would.
  void be_video_graphics_array();
  void be_enhanced(int switch_setting_value);
  void be_colour_graphics();
  void be_monochrome();
  void be_hercules(std::uint8_t id_bits);
  // A machine whose video services know none of the calls and whose ports stay silent.
  void be_silent();

  std::optional<display::CombinationCodes> combination_codes() override;
  std::optional<int> enhanced_switch_setting() override;
  bool controller_answers(int port) override;
  std::uint8_t read_monochrome_status() override;
  int video_mode() override { return mode; }

  int status_reads = 0;
  bool asked = false;  // whether the identification ran at all

 private:
  std::uint8_t retrace_ = 0;
};

}  // namespace platform::scripted
