// A message whose replacements are links: replacement number i opens URL
// number i in a new foreground tab of the browser.
//
//   std::unique_ptr<views::StyledLabel> footnote = AddFormattedTextLabel(
//       browser, IDS_FOOTNOTE, {link_text_1, link_text_2}, {url_1, url_2});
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

// `browser` (may be null: the links then open nothing) must outlive the
// label. REQUIRES: as many URLs as replacements.
std::unique_ptr<views::StyledLabel> AddFormattedTextLabel(
    Browser* browser,
    int message_id,
    const std::vector<std::u16string>& replacements,
    const std::vector<GURL>& urls);

#endif  // BROWSER_UI_VIEWS_PELVA_FORMATTED_TEXT_LABEL_H_
