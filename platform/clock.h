#pragma once

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds on a clock that never jumps back, midnight included.
  virtual double now() = 0;
  // Seconds since midnight with fractions, as the PC's clock reads.
  virtual double seconds_since_midnight() = 0;
  // Waits, without using the processor, until now() has reached the moment.
  virtual void sleep_until(double moment) = 0;
};

}  // namespace platform
