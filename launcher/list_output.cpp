/*
 * Tests standard output before and after a command's list, so that a list that got lost is told on
 * errors and by the returned false.
 */
#include "launcher/list_output.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace launcher {

bool list_output_open(std::ostream& output, std::ostream& errors, std::string_view list) {
  if (output) return true;
  errors << "volmerik: " << list << " cannot be written: standard output is not open\n";
  return false;
}

bool list_written(std::ostream& output, std::ostream& errors, std::string_view list) {
  output.flush();
  if (output) return true;
  // Taken before the message is written, since writing to errors can itself change errno.
  int error = errno;
  errors << "volmerik: " << list << " could not be written"
         << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
  return false;
}

}  // namespace launcher
