// The launch block's reader and its builder on any 320 bytes: the texts, the option digit and
// the base name stay inside their fields, and a block built from the texts read gives the
// same texts back, and the same bytes when built again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "common/launch_block.h"
#include "tests/support/round_trip.h"

namespace {

using common::LaunchBlock;

void check_fields(const LaunchBlock& block) {
  int digit = block.option_digit();
  std::string_view base = block.base_name();
  bool sound = digit >= 0 && digit <= 9 && base.size() <= LaunchBlock::kJobNameSize &&
               (base.empty() || base.back() == '.') &&
               block.option_text().size() <= LaunchBlock::kOptionTextSize &&
               block.spare_text_1().size() <= LaunchBlock::kSpareTextSize &&
               block.spare_text_2().size() <= LaunchBlock::kSpareTextSize;
  if (!sound) test_support::fault("a text or the digit outside its field");
}

// The job's name as the menu program wrote it: up to its NUL.
std::string job_name(const LaunchBlock& block) {
  std::string field(block.job_name_field());
  return field.substr(0, field.find('\0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LaunchBlock::Bytes bytes{};
  std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
  LaunchBlock block(bytes);
  check_fields(block);

  std::optional<LaunchBlock> built = LaunchBlock::build(block.option_text(), job_name(block),
                                                        block.spare_text_1(), block.spare_text_2());
  // A text that fills its field has no NUL, so no block of the menu program's holds it.
  if (!built) return 0;
  check_fields(*built);
  if (built->option_text() != block.option_text() || job_name(*built) != job_name(block) ||
      built->spare_text_1() != block.spare_text_1() ||
      built->spare_text_2() != block.spare_text_2() ||
      built->option_digit() != block.option_digit()) {
    test_support::fault("the built block reads back other texts");
  }
  std::optional<LaunchBlock> rebuilt = LaunchBlock::build(
      built->option_text(), job_name(*built), built->spare_text_1(), built->spare_text_2());
  if (!rebuilt || rebuilt->bytes() != built->bytes())
    test_support::fault("built again, the bytes differ");
  return 0;
}
