#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/disk.h"

namespace platform {

// A disk that fails chosen operations: the n-th operation on a name (opening, each line
// read or written, closing, all counted together) fails with a given code, as many times
// in a row as asked. A failed operation does nothing; a write of several lines counts one
// operation for each of them, and fails whole.
class FaultDisk : public Disk {
 public:
  explicit FaultDisk(Disk& disk) : disk_(disk) {}

  void fail(const std::string& name, int nth_operation, Failure code, int times = 1);
  // The same, counting from the operations done so far: 1 is the next one.
  void fail_ahead(const std::string& name, int nth_next, Failure code, int times = 1) {
    fail(name, operations(name) + nth_next, code, times);
  }
  int operations(const std::string& name) const;

  Failure open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) override;
  Failure open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) override;
  std::string take_failure_detail() override { return disk_.take_failure_detail(); }
  std::vector<std::string> take_notices() override { return disk_.take_notices(); }

  // Counts one operation on the name and says how it is to fail, if it is.
  Failure next_operation(const std::string& name);

 private:
  struct Fault {
    int first, last;
    Failure code;
  };
  Disk& disk_;
  std::map<std::string, int> counts_;
  std::map<std::string, std::vector<Fault>> faults_;
};

}  // namespace platform
