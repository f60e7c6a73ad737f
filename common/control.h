#pragma once

namespace common {

// The ways of leaving a step that the error handler and the record editor's exit request
// need, each with the places that catch it.

// End the program: caught by the program's run. The job check's reader, which has no user to
// end a program for, takes it as a file the reader refused.
struct EndProgram {};
// The data file is not the program's own, and the program ends before it keeps any of it: its
// reader has said why on the status line, naming line, the file line at fault (0 for none).
struct FileRefused : EndProgram {
  int line = 0;
};
// Report done, go to the finish dialog: caught by the program's run, around the reading of
// the data file and around each round of the main menu; a listing outside any program takes
// it as a report that stopped before its end.
struct GoToFinishDialog {};
// Go on with no records: caught by the program's run, around the reading of the data file
// and around each round of the main menu.
struct StartNewJob {};
// Write the interrupted file again from its opening: caught by the write step.
struct RestartWrite {};
// The user gave up a report that the printer does not take, or a file that the disk does
// not let be written: caught by the program's run around each round of the main menu, which
// shows the menu again with every record kept (and around the reading of the data file at
// start-up, where it ends the program).
struct BackToMainMenu {};

}  // namespace common
