#include "briskan/briskan.h"
#include "common/program_main.h"

int main(int argc, char** argv) {
  return common::program_main(
      argc, argv,
      [](platform::Pc& pc, const common::LaunchBlock& block) {
        return briskan::Briskan(pc).run(block);
      },
      platform::terminal::Terminal::Graphics::used);
}
