#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/display/display_probe.h"
#include "platform/display/graphics_screen.h"

namespace platform::display {

// The display beside the text screen: what it answers when identified, and the graphics
// screen that is shown instead of the text screen while a program draws.
class Display {
 public:
  explicit Display(DisplayProbe& probe) : probe_(probe) {}

  DisplayProbe& probe() { return probe_; }
  GraphicsScreen& graphics() { return graphics_; }
  const GraphicsScreen& graphics() const { return graphics_; }

  // The program is about to draw: a front end that has yet to find out how its terminal
  // shows pictures asks now, while the program's first screens are read.
  void prepare_graphics() {
    if (preparer_) preparer_();
  }
  void set_preparer(std::function<void()> preparer) { preparer_ = std::move(preparer); }

  // Mode 2, 3 or 9; the screen starts cleared. Prepares the graphics first if nobody has.
  void enter_graphics(const GraphicsMode& mode);
  // Back to the 80 x 25 text screen.
  void leave_graphics();
  bool in_graphics() const { return in_graphics_; }

  // Where the front end saves a picture of the screen when the user asks for one: a path
  // that the capture's number and kind are added to, in the job's folder.
  void set_capture_stem(std::string stem) { capture_stem_ = std::move(stem); }
  const std::string& capture_stem() const { return capture_stem_; }

 private:
  DisplayProbe& probe_;
  GraphicsScreen graphics_;
  bool in_graphics_ = false;
  std::function<void()> preparer_;
  std::string capture_stem_ = "screen";
};

}  // namespace platform::display
