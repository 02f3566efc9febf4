/*
 * Decides, for the location bar's text, whether a copy writes a cleaned address and whether paste
 * and go becomes a search. Copying turns on GetURLForCopy: an address goes to the sanitizer,
 * anything else to the base class. Paste and go spans a clipboard read: ExecuteCommand starts it,
 * FilterClipboardText reduces the reply to text the model classes as a search, and
 * OnClipboardTextForPasteAndGo opens the results or hands the command back to the base class.
 * Between these steps empty text means "leave it to the base class".
 */
#include "browser/ui/views/omnibox/pelva_omnibox_view_views.h"

#include <utility>
#include <vector>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "browser/ui/copy_clean_link_features.h"
#include "browser/ui/pelva_browser_commands.h"
#include "browser/ui/pelva_command_ids.h"
#include "browser/ui/views/omnibox/pelva_omnibox_view_views_resources.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_navigator.h"
#include "chrome/browser/ui/browser_navigator_params.h"
#include "chrome/browser/ui/omnibox/clipboard_utils.h"
#include "chrome/browser/ui/views/location_bar/location_bar_view.h"
#include "components/omnibox/browser/autocomplete_match.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_service.h"
#include "ui/base/clipboard/clipboard.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/gfx/text_elider.h"

namespace {

// The reply to the clipboard read: dropped when the view is gone; text
// that is not a search is passed on as no text.
void FilterClipboardText(base::WeakPtr<PelvaOmniboxViewViews> view,
                         base::OnceCallback<void(std::u16string)> continuation,
                         std::u16string text) {
  // This has to come before `*view->model()` below: the continuation has a weak pointer of its
  // own, but that guards nothing until after the dereference.
  if (!view) {
    return;
  }
  std::move(continuation)
      .Run(PelvaOmniboxViewViews::FilterTextForPasteAndSearch(*view->model(),
                                                              std::move(text)));
}

}  // namespace

// static
std::unique_ptr<OmniboxViewViews> PelvaOmniboxViewViews::Create(
    bool popup_window_mode,
    std::unique_ptr<OmniboxController> controller,
    LocationBarView* location_bar,
    const gfx::FontList& font_list) {
  return std::make_unique<PelvaOmniboxViewViews>(
      popup_window_mode, std::move(controller), location_bar, font_list);
}

PelvaOmniboxViewViews::~PelvaOmniboxViewViews() = default;

std::optional<GURL> PelvaOmniboxViewViews::GetURLForCopy() const {
  std::u16string text = GetText();
  GURL url;
  bool write_url = false;
  // GetMin() gives the left end also for a selection dragged backwards. `write_url`, not the
  // validity of `url`, decides between address and text.
  model()->AdjustTextForCopy(static_cast<int>(GetSelectedRange().GetMin()),
                             &text, &url, &write_url);
  if (!write_url) {
    return std::nullopt;
  }
  return url;
}

void PelvaOmniboxViewViews::CopySanitizedURL() {
  if (std::optional<GURL> url = GetURLForCopy()) {
    CopySanitizedURL(*url);
  }
}

void PelvaOmniboxViewViews::CopySanitizedURL(const GURL& url) {
  // Opens a pair with OnAfterPossibleChange: the state saved here is compared there, so no return
  // may come between the two.
  OnBeforePossibleChange();
  // Every profile's sanitizer cleans alike: the most recently active
  // window's will do.
  const std::vector<Browser*> browsers =
      BrowserList::GetInstance()->GetBrowsersOrderedByActivation();
  // With no window open the list is empty and must not be indexed; null is passed instead.
  pelva::CopySanitizedUrlToClipboard(browsers.empty() ? nullptr : browsers[0],
                                     url);
  OnAfterPossibleChange(/*allow_keyword_ui_change=*/true);
}

// static
std::u16string PelvaOmniboxViewViews::FilterTextForPasteAndSearch(
    const OmniboxEditModel& model,
    std::u16string text) {
  if (text.empty()) {
    return text;
  }
  AutocompleteMatch match;
  // The text is classed as a whole, so the answer is all of it or none.
  model.ClassifyString(text, &match);
  if (!AutocompleteMatch::IsSearchType(match.type)) {
    text.clear();
  }
  return text;
}

// static
std::u16string PelvaOmniboxViewViews::GetPasteAndSearchTerms(
    const std::u16string& text) {
  // Text within the limit comes back unchanged. A 200-character sentence starting "the quick brown
  // fox jumps over the lazy dog while" is cut after "dog", 44 characters with the ellipsis.
  return gfx::TruncateString(text, kPasteAndSearchMaxLength, gfx::WORD_BREAK);
}

void PelvaOmniboxViewViews::UpdateContextMenu(ui::SimpleMenuModel* menu) {
  // The base class fills the menu first; without its Copy item there would be no place to insert
  // after.
  OmniboxViewViews::UpdateContextMenu(menu);
  const std::optional<GURL> url = GetURLForCopy();
  // Narrower than GetURLForCopy, which also reports ftp and file addresses.
  if (!url || !url->SchemeIsHTTPOrHTTPS()) {
    return;
  }
  if (std::optional<size_t> copy = menu->GetIndexOfCommandId(kCopy)) {
    menu->InsertItemWithStringIdAt(*copy + 1, IDC_COPY_SANITIZED_URL,
                                   IDS_PELVA_OMNIBOX_COPY_CLEAN_LINK);
  }
}

bool PelvaOmniboxViewViews::GetAcceleratorForCommandId(
    int command_id,
    ui::Accelerator* accelerator) const {
  // Moves Command-C from Copy to the clean-link item, so that both never show it together. For
  // plain text both ids go to the base class.
  if (base::FeatureList::IsEnabled(features::kPelvaCopyCleanLinkByDefault) &&
      GetURLForCopy()) {
    if (command_id == kCopy) {
      return false;
    }
    if (command_id == IDC_COPY_SANITIZED_URL) {
      *accelerator = ui::Accelerator(static_cast<ui::KeyboardCode>('C'),
                                     ui::EF_COMMAND_DOWN);
      return true;
    }
  }
  return OmniboxViewViews::GetAcceleratorForCommandId(command_id, accelerator);
}

void PelvaOmniboxViewViews::ExecuteTextEditCommand(
    ui::TextEditCommand command) {
  if (command == ui::TextEditCommand::COPY &&
      base::FeatureList::IsEnabled(features::kPelvaCopyCleanLinkByDefault)) {
    // The address found here is passed on, so that it is not worked out a second time.
    if (std::optional<GURL> url = GetURLForCopy()) {
      CopySanitizedURL(*url);
      return;
    }
  }
  OmniboxViewViews::ExecuteTextEditCommand(command);
}

void PelvaOmniboxViewViews::ExecuteCommand(int command_id, int event_flags) {
  if (command_id != IDC_PASTE_AND_GO || !location_bar()) {
    OmniboxViewViews::ExecuteCommand(command_id, event_flags);
    return;
  }
  // Keeps the original id and flags, so that the base class can still run the very same command
  // after the reply.
  auto continuation =
      base::BindOnce(&PelvaOmniboxViewViews::OnClipboardTextForPasteAndGo,
                     weak_factory_.GetWeakPtr(), command_id, event_flags);
  // Text its writer marked confidential is not read at all.
  if (ui::Clipboard::GetForCurrentThread()
          ->IsMarkedByOriginatorAsConfidential()) {
    std::move(continuation).Run(std::u16string());
    return;
  }
  GetClipboardText(/*notify_if_restricted=*/false,
                   base::BindOnce(&FilterClipboardText,
                                  weak_factory_.GetWeakPtr(),
                                  std::move(continuation)));
}

void PelvaOmniboxViewViews::OnClipboardTextForPasteAndGo(int command_id,
                                                         int event_flags,
                                                         std::u16string text) {
  // From here each early exit gives the command back to the base class: no search text, no default
  // engine, or an engine whose address comes out invalid, as with the bare template
  // "{searchTerms}".
  if (text.empty()) {
    OmniboxViewViews::ExecuteCommand(command_id, event_flags);
    return;
  }
  const std::u16string terms = GetPasteAndSearchTerms(text);
  TemplateURLService* service = controller()->client()->GetTemplateURLService();
  const TemplateURL* provider =
      service ? service->GetDefaultSearchProvider() : nullptr;
  if (!provider) {
    OmniboxViewViews::ExecuteCommand(command_id, event_flags);
    return;
  }
  const GURL url =
      provider->GenerateSearchURL(service->search_terms_data(), terms);
  if (!url.is_valid()) {
    OmniboxViewViews::ExecuteCommand(command_id, event_flags);
    return;
  }
  NavigateParams params(location_bar()->browser(), url,
                        ui::PAGE_TRANSITION_GENERATED);
  params.disposition = WindowOpenDisposition::CURRENT_TAB;
  chrome::Navigate(&params);
}
