#include "picture/ink.h"

namespace picture {
namespace {

// The sixteen-colour palette's numbers.
constexpr std::uint8_t kDarkGrey = 8, kLightGreen = 10, kLightCyan = 11, kLightRed = 12,
                       kLightMagenta = 13, kYellow = 14, kWhite = 15;

std::uint8_t sixteen_colour(Ink ink) {
  switch (ink) {
    case Ink::support:
      return kLightGreen;
    case Ink::force:
      return kLightRed;
    case Ink::moment:
      return kLightMagenta;
    case Ink::member_load:
      return kYellow;
    case Ink::undeformed:
      return kDarkGrey;
    case Ink::bending:
      return kLightCyan;
    case Ink::structure:
    case Ink::deflected:
      break;
  }
  return kWhite;
}

}  // namespace

Pen pen(const platform::display::GraphicsMode& mode, Ink ink) {
  std::uint16_t pattern = ink == Ink::undeformed ? kDashed : kSolid;
  constexpr int kTwoColours = 1;
  if (mode.foreground == kTwoColours) return {mode.foreground, pattern};
  return {sixteen_colour(ink), pattern};
}

}  // namespace picture
