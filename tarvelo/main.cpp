#include "common/program_main.h"
#include "tarvelo/tarvelo.h"

int main(int argc, char** argv) {
  return common::program_main(
      argc, argv,
      [](platform::Pc& pc, const common::LaunchBlock& block) {
        return tarvelo::Tarvelo(pc).run(block);
      },
      platform::terminal::Terminal::Graphics::used);
}
