#include "browser/ui/views/pelva_formatted_text_label.h"

#include <optional>

#include "base/functional/bind.h"
#include "base/memory/weak_ptr.h"
#include "base/strings/string_util.h"
#include "chrome/browser/ui/browser.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/common/referrer.h"
#include "ui/base/page_transition_types.h"
#include "ui/base/window_open_disposition.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/styled_label.h"

namespace {

// Where the first occurrence of each replacement starts in the filled-in
// text; none for a replacement the format never places. The substitution's
// offsets list every occurrence, ordered by placeholder number but without
// it; filling only the first k replacements tells how many of those
// entries belong to replacements before k.
std::vector<std::optional<size_t>> FirstOffsets(
    const std::u16string& format,
    const std::vector<std::u16string>& replacements,
    const std::vector<size_t>& offsets) {
  std::vector<size_t> placed_before(replacements.size() + 1);
  for (size_t k = 0; k <= replacements.size(); ++k) {
    std::vector<size_t> partial;
    base::ReplaceStringPlaceholders(
        format, {replacements.begin(), replacements.begin() + k}, &partial);
    placed_before[k] = partial.size();
  }
  std::vector<std::optional<size_t>> first(replacements.size());
  for (size_t i = 0; i < replacements.size(); ++i) {
    if (placed_before[i + 1] > placed_before[i] &&
        placed_before[i] < offsets.size()) {
      first[i] = offsets[placed_before[i]];
    }
  }
  return first;
}

void OpenLink(const base::WeakPtr<Browser>& browser, const GURL& url) {
  // A window that closed keeps no link alive.
  if (!browser || browser->is_closed()) {
    return;
  }
  browser->OpenURL(content::OpenURLParams(
      url, content::Referrer(), WindowOpenDisposition::NEW_FOREGROUND_TAB,
      ui::PAGE_TRANSITION_LINK, /*is_renderer_initiated=*/false));
}

}  // namespace

std::unique_ptr<views::StyledLabel> AddFormattedTextLabel(
    Browser* browser,
    const std::u16string& format,
    const std::vector<std::u16string>& replacements,
    const std::vector<GURL>& urls) {
  std::vector<size_t> offsets;
  auto label = std::make_unique<views::StyledLabel>();
  label->SetText(
      base::ReplaceStringPlaceholders(format, replacements, &offsets));
  if (label->GetDefaultTextStyle() != views::style::STYLE_SECONDARY) {
    label->SetDefaultTextStyle(views::style::STYLE_SECONDARY);
  }

  const std::vector<std::optional<size_t>> first =
      FirstOffsets(format, replacements, offsets);
  const base::WeakPtr<Browser> weak_browser =
      browser ? browser->AsWeakPtr() : base::WeakPtr<Browser>();
  for (size_t i = 0; i < urls.size() && i < replacements.size(); ++i) {
    if (!first[i]) {
      continue;
    }
    label->AddStyleRange(
        gfx::Range{*first[i], *first[i] + replacements[i].size()},
        views::StyledLabel::RangeStyleInfo::CreateForLink(
            base::BindRepeating(&OpenLink, weak_browser, urls[i])));
  }
  return label;
}
