#include "platform/files/save_names.h"

#include <random>
#include <string>

namespace platform {
namespace {

constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kSaving = ".saving-";
constexpr std::size_t kSpareLetters = 6;

std::string six_letters() {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string letters;
  for (std::size_t i = 0; i < kSpareLetters; ++i) letters.push_back(kLetters[pick(random)]);
  return letters;
}

}  // namespace

std::filesystem::path journal_path(const std::filesystem::path& target) {
  return target.parent_path() / journal_name(target.filename().string());
}

std::string journal_name(std::string_view file_name) {
  std::string name(file_name);
  return name += "-journal";
}

std::filesystem::path spare_path(const std::filesystem::path& target) {
  // Built up piece by piece: GCC 12 warns wrongly about joining strings at -O3.
  std::string name(1, '.');
  name.append(target.filename().string());
  name.append(kSaving);
  name.append(six_letters());
  return target.parent_path() / name;
}

bool is_spare_name(std::string_view name, std::string_view file_name) {
  std::size_t letters_at = 1 + file_name.size() + kSaving.size();
  if (name.size() != letters_at + kSpareLetters || !name.starts_with('.') ||
      name.substr(1, file_name.size()) != file_name ||
      name.substr(1 + file_name.size(), kSaving.size()) != kSaving) {
    return false;
  }
  return name.substr(letters_at).find_first_not_of(kLetters) == std::string_view::npos;
}

}  // namespace platform
