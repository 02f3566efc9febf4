#include "components/pelva_palisar/browser/interstitial_command.h"

namespace pelva_palisar {

std::optional<int> ParseInterstitialCommand(std::string_view text) {
  // Bounded before the digits are summed: no overflow on long input.
  if (text.empty() || text.size() > 2) {
    return std::nullopt;
  }
  int command = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    command = command * 10 + (c - '0');
  }
  if (command > kMaxInterstitialCommand) {
    return std::nullopt;
  }
  return command;
}

}  // namespace pelva_palisar
