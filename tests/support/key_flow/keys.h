#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"
#include "tests/support/key_flow/notation_error.h"

// The keys of a key-flow case, read from the text of its keys file.
namespace key_flow {

// One step of the keys: a key, a check of the screen, or an action on the machine.
struct Step {
  enum class Kind {
    key,     // a key the program waits for
    busy,    // a key it finds while it works, at a look at the keyboard between its steps
    see,     // the screen at the program's next wait for a key
    held,    // the next held message (a clock wait of 5 s or more) since the key before
    action,  // done to the machine at the next wait for a key, before the key after it
  } kind;
  platform::Key key{};
  int busy_looks = 0;  // looks without the key before the one that finds it
  std::string name;    // of the screen or the action
  bool operator==(const Step&) const = default;
};

// The steps of a keys file. Characters stand for themselves (UTF-8 for the PC's others);
// blanks and line ends only separate; "#" begins a comment to the end of the line; named
// keys, repeats, checks and actions stand in angle brackets:
//   <Enter> <Esc> <Tab> <S-Tab> <Backspace> <Space> <Up> <Down> <Left> <Right> <Home> <End>
//   <PgUp> <PgDn> <Ins> <Del> <C-Home> <C-End> <C-Y> <C-Z> <F1> .. <F10> <F12> <lt> <#>
//   <Right*12> <x*3>        a key so many times
//   <busy Esc> <busy 3 Esc> a key found while the program works, at its first look or later
//   <see NAME> <held NAME>  a screen checked, at the next wait for a key or held
//   <disk full> ...         an action on the machine, by its name
//   <fail NAME N CODE>      the N-th operation on the file or device NAME from here on fails
//   <fail NAME N CODE T>    with the failure code, once or T times in a row
// Throws NotationError.
std::vector<Step> read_keys(std::string_view text);

}  // namespace key_flow
