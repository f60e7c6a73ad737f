/*
 * Works out which one or two displays a machine has by putting a chain of questions to a
 * DisplayProbe, where an answer can switch off the tests after it. Combination codes, when the
 * probe has them, settle everything but a monochrome card; without them the enhanced, colour and
 * monochrome tests run in that order and fill two slots. The last step puts the display in use
 * first. The slots and test flags live in one Identification object that serves a single run.
 */
#include "platform/display/identification.h"

#include <array>
#include <utility>

namespace platform::display {
namespace {

constexpr int kStatusWatchReads = 32768;
constexpr std::uint8_t kRetraceBit = 0x80;
constexpr std::uint8_t kCardIdBits = 0x70;

DisplayPair combination_pair(int code) {
  // The index is the combination code, and {0, 0} reads as an empty slot. Code 7 gives {5, 4}: a
  // video graphics array with an analog monochrome monitor.
  static constexpr std::array<DisplayPair, 13> kPairs = {{
      {0, 0},
      {1, 1},
      {2, 2},
      {0, 0},
      {3, 3},
      {3, 1},
      {0, 0},
      {5, 4},
      {5, 5},
      {0, 0},
      {4, 3},
      {4, 4},
      {4, 5},
  }};
  if (code < 0 || code >= static_cast<int>(kPairs.size())) return {};
  return kPairs[static_cast<std::size_t>(code)];
}

class Identification {
 public:
  explicit Identification(DisplayProbe& probe) : probe_(probe) {}

  DisplayIdentity run() {
    combination_test();
    if (enhanced_test_) enhanced_test();
    if (colour_test_) colour_test();
    if (monochrome_test_) monochrome_test();
    choose_active();
    return {slots_[0], slots_[1]};
  }

 private:
  // The first empty slot takes the pair, so the order of the tests becomes the order of the slots.
  // Two are enough, as an enhanced adapter switches off either the colour or the monochrome test.
  void store(DisplayPair pair) {
    for (DisplayPair& slot : slots_) {
      if (slot.adapter == adapter::kNone) {
        slot = pair;
        return;
      }
    }
  }

  void combination_test() {
    std::optional<CombinationCodes> codes = probe_.combination_codes();
    if (!codes) return;
    slots_ = {combination_pair(codes->active), combination_pair(codes->alternate)};
    enhanced_test_ = colour_test_ = monochrome_test_ = false;
    // The services call a Hercules card a monochrome adapter: the port test tells them apart.
    for (DisplayPair& slot : slots_) {
      if (slot.adapter == adapter::kMonochrome) {
        // The slot is emptied so that monochrome_test can store the card it finds in the same
        // place.
        slot = {};
        monochrome_test_ = true;
        return;
      }
    }
  }

  void enhanced_test() {
    std::optional<int> setting = probe_.enhanced_switch_setting();
    // No setting, or one outside 0 to 11, counts as no enhanced adapter and leaves the other two
    // tests on.
    if (!setting || *setting < 0 || *setting > 11) return;
    static constexpr std::array<int, 6> kMonitors = {2, 3, 1, 2, 3, 1};
    // Settings share a monitor in pairs: 4 and 5 both give index 2, the monochrome one.
    int found = kMonitors[static_cast<std::size_t>(*setting / 2)];
    store({adapter::kEnhanced, found});
    if (found == monitor::kMonochrome) {
      monochrome_test_ = false;
    } else {
      colour_test_ = false;
    }
  }

  void colour_test() {
    if (probe_.controller_answers(kColourControllerPort)) {
      store({adapter::kColourGraphics, monitor::kColour});
    }
  }

  void monochrome_test() {
    if (!probe_.controller_answers(kMonochromeControllerPort)) return;
    if (!retrace_bit_changes()) {
      store({adapter::kMonochrome, monitor::kMonochrome});
      return;
    }
    switch (probe_.read_monochrome_status() & kCardIdBits) {
      case 0x00:
        store({adapter::kHercules, monitor::kMonochrome});
        break;
      case 0x10:
        store({adapter::kHerculesPlus, monitor::kMonochrome});
        break;
      default:
        store({adapter::kHerculesInColor, monitor::kEnhancedColour});
        break;
    }
  }

  // Only the Hercules cards have a status bit that follows the vertical retrace.
  bool retrace_bit_changes() {
    // The first read is the reference; at most 32767 more follow, and the first that differs ends
    // the watch.
    std::uint8_t first = probe_.read_monochrome_status() & kRetraceBit;
    for (int read = 1; read < kStatusWatchReads; ++read) {
      if ((probe_.read_monochrome_status() & kRetraceBit) != first) return true;
    }
    return false;
  }

  // With two displays the one in use comes first: a monochrome text mode means the
  // monochrome monitor.
  void choose_active() {
    if (slots_[1].adapter == adapter::kNone) return;
    for (const DisplayPair& slot : slots_) {
      if (slot.adapter == adapter::kMultiColour || slot.adapter == adapter::kVideoGraphicsArray) {
        return;
      }
    }
    // Modes 7 and 15 both count as monochrome, since 15 & 7 is 7. In mode 3 with a monochrome
    // monitor in the first slot the two tests disagree, and the slots change places.
    bool monochrome_mode = (probe_.video_mode() & 7) == 7;
    bool first_is_monochrome = slots_[0].monitor == monitor::kMonochrome;
    if (monochrome_mode != first_is_monochrome) std::swap(slots_[0], slots_[1]);
  }

  DisplayProbe& probe_;
  std::array<DisplayPair, 2> slots_{};
  bool enhanced_test_ = true;
  bool colour_test_ = true;
  bool monochrome_test_ = true;
};

}  // namespace

DisplayIdentity identify_display(DisplayProbe& probe) {
  return Identification(probe).run();
}

// The monochrome, multi-colour and Hercules InColor adapters get 0, like an unknown code.
int graphics_mode_for_adapter(int adapter_code) {
  switch (adapter_code) {
    case adapter::kEnhanced:
    case adapter::kVideoGraphicsArray:
      return 9;
    case adapter::kHercules:
    case adapter::kHerculesPlus:
      return 3;
    case adapter::kColourGraphics:
      return 2;
    default:
      return 0;
  }
}

}  // namespace platform::display
