// A sentence whose filled-in words are links: the format's placeholders
// ("$1", "$2", ...; "$$" is a dollar sign) take the replacements, and the
// first occurrence of replacement i becomes a link that opens address i in
// a new foreground tab of the window.
//
//   std::unique_ptr<views::StyledLabel> footnote = AddFormattedTextLabel(
//       browser, l10n_util::GetStringUTF16(IDS_FOOTNOTE),
//       {link_text_1, link_text_2}, {url_1, url_2});
//
// A replacement without an address stays plain; an address without a
// replacement, or whose replacement the format never places, gives no link.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PELVA_FORMATTED_TEXT_LABEL_H_
#define BROWSER_UI_VIEWS_PELVA_FORMATTED_TEXT_LABEL_H_

#include <memory>
#include <string>
#include <vector>

#include "url/gurl.h"

class Browser;

namespace views {
class StyledLabel;
}

// The label belongs to the caller, not yet added to any view. `browser` may
// be null, or go before the label: its links then open nothing.
std::unique_ptr<views::StyledLabel> AddFormattedTextLabel(
    Browser* browser,
    const std::u16string& format,
    const std::vector<std::u16string>& replacements,
    const std::vector<GURL>& urls);

#endif  // BROWSER_UI_VIEWS_PELVA_FORMATTED_TEXT_LABEL_H_
