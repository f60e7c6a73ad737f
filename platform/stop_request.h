#pragma once

namespace platform {

// A signal that asked the program to stop (SIGTERM, SIGHUP, SIGINT). It unwinds the program,
// so that files half written are dropped and the terminal restored.
struct Interrupted {
  int signal_number;
};

// The terminal front end holds the requests to stop back and answers them while it waits.
// Work that may take long between two waits (reading or writing a file, a print command)
// asks here: a request that is waiting is taken and thrown as Interrupted.
void answer_stop_request();

// Whether the signal is one of the requests to stop.
bool asks_to_stop(int signal_number);

}  // namespace platform
