// job_at_limits FOLDER: writes the job LIMITS.JOB at every limit into the folder, for timing
// volmerik --check on it.
#include <cstdio>

#include "tests/benchmarks/job_at_limits.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: job_at_limits FOLDER\n");
    return 2;
  }
  benchmarks::write_job_at_limits(argv[1]);
  return 0;
}
