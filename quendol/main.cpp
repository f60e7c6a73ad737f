/*
 * Starts the property editor with the Pc and launch block from program_main.
 */
#include "common/program_main.h"
#include "quendol/quendol.h"

int main(int argc, char** argv) {
  return common::program_main(argc, argv, [](platform::Pc& pc, const common::LaunchBlock& block) {
    return quendol::Quendol(pc).run(block);
  });
}
