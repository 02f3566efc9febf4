#include "browser/ui/views/pelva_formatted_text_label.h"

#include "base/check_op.h"
#include "base/functional/bind.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/views/controls/styled_label.h"

std::unique_ptr<views::StyledLabel> AddFormattedTextLabel(
    Browser* browser,
    int message_id,
    const std::vector<std::u16string>& replacements,
    const std::vector<GURL>& urls) {
  CHECK_EQ(replacements.size(), urls.size());
  std::vector<size_t> offsets;
  auto label = std::make_unique<views::StyledLabel>();
  label->SetText(
      l10n_util::GetStringFUTF16(message_id, replacements, &offsets));
  for (size_t i = 0; i < replacements.size() && i < offsets.size(); ++i) {
    label->AddStyleRange(
        gfx::Range{offsets[i], offsets[i] + replacements[i].size()},
        views::StyledLabel::RangeStyleInfo::CreateForLink(base::BindRepeating(
            [](Browser* browser, const GURL& url) {
              if (browser) {
                chrome::AddTabAt(browser, url, -1, /*foreground=*/true);
              }
            },
            browser, urls[i])));
  }
  return label;
}
