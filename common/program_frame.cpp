#include "common/program_frame.h"

#include "common/control.h"
#include "common/screens/prompts.h"

namespace common {
namespace {

constexpr int kFinishDialogEnds = 4;

}  // namespace

ProgramFrame::ProgramFrame(platform::Pc& pc, const ProgramTraits& traits)
    : pc_(pc),
      traits_(traits),
      messages_(pc, traits.messages),
      errors_(pc, messages_, traits.error_texts) {}

void ProgramFrame::start_up(const LaunchBlock& block) {
  pc_.screen.clear();
  block_ = block;
  option_digit_ = block_.option_digit();
  pc_.screen.set_colour(7, 0);
  pc_.screen.clear();
  fast_print(pc_, 10, 25, traits_.banner);
  base_name_ = block_.base_name();
  data_file_name_ = base_name_ + std::string(traits_.data_letters);
  messages_.set_data_file_name(data_file_name_);
  pc_.display.set_capture_stem(block_.capture_stem());
}

bool ProgramFrame::finish_dialog() {
  if (option_digit_ & kFinishDialogEnds) return true;
  pc_.screen.clear();
  fast_print(pc_, 10, 20, std::string(traits_.name) + " has finished.");
  fast_print(pc_, 12, 20, "Press N for another chance to FILE.");
  fast_print(pc_, 14, 20, "Do you want to return to VOLMERIK Main Menu? Y/N ");
  return ask_yes(pc_);
}

int Program::run(const LaunchBlock& block) {
  ProgramFrame& frame = this->frame();
  try {
    frame.start_up(block);
    choose_graphics();
    set_up_record_kinds();
    fast_print(frame.pc(), 15, 25, "Wait - Reading " + frame.data_file_name() + " from Disk");
    bool finish = false;
    try {
      read_data_file();
    } catch (const StartNewJob&) {
      start_new_job();
    } catch (const GoToFinishDialog&) {
      finish = true;
    } catch (const BackToMainMenu&) {
      // Given up before anything was read: there are no records to go back to.
      return 0;
    }
    frame.messages().tell_fit_notices();
    while (true) {
      try {
        if (finish && frame.finish_dialog()) return 0;
        finish = false;
        main_menu();
      } catch (const GoToFinishDialog&) {
        finish = true;
      } catch (const StartNewJob&) {
        start_new_job();
      } catch (const BackToMainMenu&) {
      }
    }
  } catch (const EndProgram&) {
    return 0;
  }
}

}  // namespace common
