#pragma once

#include <string>
#include <string_view>

#include "common/error_handler.h"
#include "common/launch_block.h"
#include "common/screens/messages.h"
#include "platform/pc.h"

namespace common {

// What makes each program itself, for the frame they share.
struct ProgramTraits {
  std::string_view name;          // "QUENDOL"
  std::string_view banner;        // shown at row 10, column 25 while the data file is read
  std::string_view data_letters;  // "PRP"
  const MessageTable& messages;
  ErrorHandlerTexts error_texts;
};

// The program frame: start-up from the launch block, the message routine, the error
// handler, and the main-menu loop with the finish dialog.
class ProgramFrame {
 public:
  ProgramFrame(platform::Pc& pc, const ProgramTraits& traits);

  platform::Pc& pc() { return pc_; }
  MessageRoutine& messages() { return messages_; }
  ErrorHandler& errors() { return errors_; }
  const ProgramTraits& traits() const { return traits_; }
  int option_digit() const { return option_digit_; }
  // The launch block the program started with.
  const LaunchBlock& block() const { return block_; }
  const std::string& base_name() const { return base_name_; }
  const std::string& data_file_name() const { return data_file_name_; }

  // Start-up steps 2 and 4 to 12: the launch block's texts, the banner, the base name and
  // the data file's name, and the reading notice.
  void start_up(const LaunchBlock& block);

  // The finish dialog: true when the program is to end.
  bool finish_dialog();

 private:
  platform::Pc& pc_;
  const ProgramTraits& traits_;
  MessageRoutine messages_;
  ErrorHandler errors_;
  LaunchBlock block_;
  int option_digit_ = 0;
  std::string base_name_;
  std::string data_file_name_;
};

// A program as the frame runs it.
class Program {
 public:
  virtual ~Program() = default;
  // Start-up and the main menu until the program ends; the exit status.
  int run(const LaunchBlock& block);
  virtual ProgramFrame& frame() = 0;
  // Start-up step 6, once the option digit is known: the display, where a program draws.
  virtual void choose_graphics() {}
  // Start-up step 11: header lines and the editor's tables.
  virtual void set_up_record_kinds() {}
  // Start-up step 13, under the error handler.
  virtual void read_data_file() = 0;
  // After "Y" to the new-file question: no records.
  virtual void start_new_job() = 0;
  // One round of the main menu: draw it, take a key, run the command.
  virtual void main_menu() = 0;
};

}  // namespace common
