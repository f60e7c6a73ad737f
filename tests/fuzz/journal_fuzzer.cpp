// The journal's reader on any bytes: it reads nothing past them, and a journal it finds whole
// is written again by its writer byte for byte, so that nothing in one goes unread.
#include <cstdint>
#include <string_view>

#include "platform/files/journal_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  platform::Journal journal;
  if (platform::read_journal(bytes, journal) == platform::JournalReading::whole &&
      platform::journal_bytes(journal) != bytes) {
    __builtin_trap();
  }
  return 0;
}
