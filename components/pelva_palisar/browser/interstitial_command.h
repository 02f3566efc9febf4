// The commands the system's interstitial pages send from their script: the
// text of a small decimal integer, or the quoted "pageLoadComplete" notice.
//
//   if (std::optional<int> command = ParseInterstitialCommand(text)) ...
//
// A pure function; any thread.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_INTERSTITIAL_COMMAND_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_INTERSTITIAL_COMMAND_H_

#include <optional>
#include <string_view>

namespace pelva_palisar {

// Commands run from 0 to this; anything above is no command of a page.
inline constexpr int kMaxInterstitialCommand = 99;

// The command of `text`: digits only (no sign, space or other character),
// at most kMaxInterstitialCommand. None for the page-load notice and for
// anything else.
std::optional<int> ParseInterstitialCommand(std::string_view text);

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_INTERSTITIAL_COMMAND_H_
