#pragma once

#include <optional>
#include <string_view>

namespace tarvelo {

class MeshResequencing;

// The main menu's "m": shows the node bandwidth, asks for a target, runs passes of the
// minimization and, when the user wants it, writes the mesh file in the new node order and
// reads it back. Every other ending leaves the records, the file and the write order as they
// were.
void run_bandwidth_dialog(MeshResequencing& program);

// The target reply as a whole number that fits 16 bits: one number, blanks around it, with a
// whole value ("7", " -5 ", "+3", "2.0"). Nothing for any other reply ("", "abc", "1.5", "3 4").
std::optional<int> target_reply(std::string_view reply);

}  // namespace tarvelo
