// The location bar's text view in the system's windows. Copying an address
// can write it cleaned of tracking parameters: a "copy clean link" item
// follows Copy whenever the selection copies an http(s) address, and with
// "pelva-copy-clean-link-by-default" on, Copy and Command-C copy the cleaned
// address (the clean-link item then shows Command-C). Paste and go with
// clipboard text that the bar takes as a search opens the default engine's
// results for its first words (at most 50 characters) in the current tab.
//
//   bar->AddChildView(std::make_unique<PelvaOmniboxViewViews>(
//       popup_mode, std::move(controller), bar, font_list));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_OMNIBOX_PELVA_OMNIBOX_VIEW_VIEWS_H_
#define BROWSER_UI_VIEWS_OMNIBOX_PELVA_OMNIBOX_VIEW_VIEWS_H_

#include <memory>
#include <optional>
#include <string>

#include "base/memory/weak_ptr.h"
#include "chrome/browser/ui/views/omnibox/omnibox_view_views.h"
#include "url/gurl.h"

class PelvaOmniboxViewViews : public OmniboxViewViews {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaOmniboxViewViews",
      "pelva/browser/ui/views/omnibox/pelva_omnibox_view_views",
      OmniboxViewViews)

 public:
  // The most a search made by paste and go searches for.
  static constexpr size_t kPasteAndSearchMaxLength = 50;

  using OmniboxViewViews::OmniboxViewViews;
  // The text view of every location bar (the bar's factory).
  static std::unique_ptr<OmniboxViewViews> Create(
      bool popup_window_mode,
      std::unique_ptr<OmniboxController> controller,
      LocationBarView* location_bar,
      const gfx::FontList& font_list);
  // A clipboard reply still on its way finds no view.
  ~PelvaOmniboxViewViews() override;

  // The address that copying the selection would write; none when the copy
  // is of text.
  std::optional<GURL> GetURLForCopy() const;
  // Copies the cleaned address of the selection through the most recently
  // active window; nothing without an address.
  void CopySanitizedURL();

  // Paste and go's two steps over the clipboard's text: what a search may
  // be made of (empty unless `model` takes all of `text` as a search), and
  // the terms searched for (cut at a word, "…" counted in the limit).
  static std::u16string FilterTextForPasteAndSearch(
      const OmniboxEditModel& model,
      std::u16string text);
  static std::u16string GetPasteAndSearchTerms(const std::u16string& text);

  // OmniboxViewViews:
  void ExecuteCommand(int command_id, int event_flags) override;
  void ExecuteTextEditCommand(ui::TextEditCommand command) override;
  bool GetAcceleratorForCommandId(int command_id,
                                  ui::Accelerator* accelerator) const override;

 protected:
  void UpdateContextMenu(ui::SimpleMenuModel* menu) override;

 private:
  void CopySanitizedURL(const GURL& url);
  void OnClipboardTextForPasteAndGo(int command_id,
                                    int event_flags,
                                    std::u16string text);

  base::WeakPtrFactory<PelvaOmniboxViewViews> weak_factory_{this};
};

#endif  // BROWSER_UI_VIEWS_OMNIBOX_PELVA_OMNIBOX_VIEW_VIEWS_H_
