#include "platform/display/identification.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/scripted/scripted_probe.h"

#include "tests/support/viewmesh_records.h"

namespace platform::display {
namespace {

using scripted::ScriptedProbe;

struct Machine {
  const char* name;
  std::function<void(ScriptedProbe&)> set_up;
  DisplayIdentity identity;
  int mode;
};

TEST(DisplayIdentification, EachAdapterOfTheTablesAndItsMode) {
  const Machine machines[] = {
      {"video graphics array, analog colour",
       [](ScriptedProbe& p) { p.be_video_graphics_array(); },
       {{5, 5}, {0, 0}},
       9},
      {"video graphics array, analog monochrome",
       [](ScriptedProbe& p) {
         p.combination = CombinationCodes{7, 0};
       },
       {{5, 4}, {0, 0}},
       9},
      {"multi-colour graphics array",
       [](ScriptedProbe& p) {
         p.combination = CombinationCodes{12, 0};
       },
       {{4, 5}, {0, 0}},
       0},
      {"combination code past the table",
       [](ScriptedProbe& p) {
         p.combination = CombinationCodes{13, 0};
       },
       {{0, 0}, {0, 0}},
       0},
      {"enhanced, enhanced colour monitor",
       [](ScriptedProbe& p) { p.be_enhanced(9); },
       {{3, 3}, {0, 0}},
       9},
      {"colour graphics adapter",
       [](ScriptedProbe& p) { p.be_colour_graphics(); },
       {{2, 2}, {0, 0}},
       2},
      {"monochrome display adapter",
       [](ScriptedProbe& p) { p.be_monochrome(); },
       {{1, 1}, {0, 0}},
       0},
      {"Hercules graphics card",
       [](ScriptedProbe& p) { p.be_hercules(0x00); },
       {{128, 1}, {0, 0}},
       3},
      {"Hercules graphics card plus",
       [](ScriptedProbe& p) { p.be_hercules(0x10); },
       {{129, 1}, {0, 0}},
       3},
      {"Hercules InColor card",
       [](ScriptedProbe& p) { p.be_hercules(0x50); },
       {{130, 3}, {0, 0}},
       0},
      {"nothing answers", [](ScriptedProbe& p) { p.be_silent(); }, {{0, 0}, {0, 0}}, 0},
      // The services call the Hercules card a monochrome adapter; the port test tells.
      {"video graphics array beside a Hercules card",
       [](ScriptedProbe& p) {
         p.be_hercules(0x00);
         p.combination = CombinationCodes{8, 1};
       },
       {{5, 5}, {128, 1}},
       9},
      {"Hercules card active beside a video graphics array",
       [](ScriptedProbe& p) {
         p.be_hercules(0x00);
         p.combination = CombinationCodes{1, 8};
       },
       {{128, 1}, {5, 5}},
       3},
      // The enhanced adapter with a monochrome monitor leaves the colour port to be asked.
      {"enhanced monochrome beside a colour adapter, colour text mode",
       [](ScriptedProbe& p) {
         p.be_enhanced(4);
         p.mode = 3;
       },
       {{2, 2}, {3, 1}},
       2},
      {"enhanced monochrome beside a colour adapter, monochrome text mode",
       [](ScriptedProbe& p) {
         p.be_enhanced(4);
         p.mode = 7;
       },
       {{3, 1}, {2, 2}},
       9},
      {"two displays, colour text mode",
       [](ScriptedProbe& p) {
         p.be_colour_graphics();
         p.answering_ports.insert(kMonochromeControllerPort);
         p.mode = 3;
       },
       {{2, 2}, {1, 1}},
       2},
      {"two displays, monochrome text mode: swapped",
       [](ScriptedProbe& p) {
         p.be_colour_graphics();
         p.answering_ports.insert(kMonochromeControllerPort);
         p.mode = 7;
       },
       {{1, 1}, {2, 2}},
       0},
  };
  for (const Machine& machine : machines) {
    ScriptedProbe probe;
    machine.set_up(probe);
    DisplayIdentity identity = identify_display(probe);
    EXPECT_EQ(identity, machine.identity)
        << machine.name << ": " << identity.active.adapter << "," << identity.active.monitor << " "
        << identity.second.adapter << "," << identity.second.monitor;
    EXPECT_EQ(graphics_mode_for_adapter(identity.active.adapter), machine.mode) << machine.name;
  }
}

TEST(DisplayIdentification, TheMonochromeStatusPortIsWatchedForAtMost32768Reads) {
  ScriptedProbe probe;
  probe.be_monochrome();
  identify_display(probe);
  EXPECT_EQ(probe.status_reads, 32768);
}

TEST(ViewerMode, OptionBitOneFixesModeTwoWithoutAskingTheDisplay) {
  for (int digit : {1, 5, 7}) {
    ScriptedProbe probe;
    probe.be_monochrome();
    tarvelo::ViewerMode mode = tarvelo::choose_viewer_mode(digit, probe);
    EXPECT_EQ(mode.mode, 2) << digit;
    EXPECT_TRUE(mode.label_snap) << digit;
    EXPECT_FALSE(probe.asked) << digit;
  }
  for (int digit : {0, 2, 4}) {
    ScriptedProbe probe;
    tarvelo::ViewerMode mode = tarvelo::choose_viewer_mode(digit, probe);
    EXPECT_EQ(mode.mode, 9) << digit;
    EXPECT_FALSE(mode.label_snap) << digit;
  }
}

}  // namespace
}  // namespace platform::display
