#pragma once

namespace common {

// The ways of leaving a step that the error handler and the record editor's exit request
// need. Each is caught at exactly one place.

// End the program: caught by the program's run.
struct EndProgram {};
// Report done, go to the finish dialog: caught by the main-menu loop.
struct GoToFinishDialog {};
// Go on with no records: caught where the data file is read.
struct StartNewJob {};
// Write the interrupted file again from its opening: caught by the write step.
struct RestartWrite {};
// The user gave up a report that the printer does not take, or a file that the disk does
// not let be written: caught by the main-menu loop, which shows the menu again with every
// record kept (and where the data file is read at start-up, by the end of the program).
struct BackToMainMenu {};

}  // namespace common
