#include "platform/scripted/scripted_probe.h"

namespace platform::scripted {

using display::kColourControllerPort;
using display::kMonochromeControllerPort;

ScriptedProbe::ScriptedProbe() {
  be_video_graphics_array();
}

void ScriptedProbe::be_silent() {
  combination.reset();
  switch_setting.reset();
  answering_ports.clear();
  retrace_bit_changes = false;
  card_id_bits = 0;
}

void ScriptedProbe::be_video_graphics_array() {
  be_silent();
  combination = display::CombinationCodes{8, 0};
  switch_setting = 9;
  answering_ports = {kColourControllerPort};
}

void ScriptedProbe::be_enhanced(int switch_setting_value) {
  be_silent();
  switch_setting = switch_setting_value;
  answering_ports = {kColourControllerPort};
}

void ScriptedProbe::be_colour_graphics() {
  be_silent();
  answering_ports = {kColourControllerPort};
}

void ScriptedProbe::be_monochrome() {
  be_silent();
  answering_ports = {kMonochromeControllerPort};
  mode = 7;
}

void ScriptedProbe::be_hercules(std::uint8_t id_bits) {
  be_monochrome();
  retrace_bit_changes = true;
  card_id_bits = id_bits;
}

std::optional<display::CombinationCodes> ScriptedProbe::combination_codes() {
  asked = true;
  return combination;
}

std::optional<int> ScriptedProbe::enhanced_switch_setting() {
  asked = true;
  return switch_setting;
}

bool ScriptedProbe::controller_answers(int port) {
  asked = true;
  return answering_ports.count(port) != 0;
}

std::uint8_t ScriptedProbe::read_monochrome_status() {
  ++status_reads;
  // The bit changes once every few reads, as the retrace comes and goes.
  if (retrace_bit_changes && status_reads % 100 == 0) retrace_ ^= 0x80;
  return static_cast<std::uint8_t>(retrace_ | card_id_bits | 0x01);
}

}  // namespace platform::scripted
