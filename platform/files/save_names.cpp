#include "platform/files/save_names.h"

#include <random>
#include <string>

namespace platform {
namespace {

constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string six_letters() {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string letters;
  for (int i = 0; i < 6; ++i) letters.push_back(kLetters[pick(random)]);
  return letters;
}

}  // namespace

std::filesystem::path journal_path(const std::filesystem::path& target) {
  std::filesystem::path journal = target;
  return journal += "-journal";
}

std::filesystem::path spare_path(const std::filesystem::path& target) {
  // Built up piece by piece: GCC 12 warns wrongly about joining strings at -O3.
  std::string name(1, '.');
  name.append(target.filename().string());
  name.append(".saving-");
  name.append(six_letters());
  return target.parent_path() / name;
}

}  // namespace platform
