// A headless window for a Browser: it records what it is asked (closes,
// tab cycles, toolbar updates) and runs the browser's real closing
// sequence on Close(). Tests set the whole-window drag state.
//
//   auto* window = static_cast<TestBrowserWindow*>(browser->window());
//   window->set_whole_window_tab_drag_active(true);
//   window->Close();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_TEST_BASE_TEST_BROWSER_WINDOW_H_
#define STANDIN_CHROME_TEST_BASE_TEST_BROWSER_WINDOW_H_

#include <string>
#include <vector>

#include "chrome/browser/ui/browser_window.h"

class Browser;

class TestBrowserWindow : public BrowserWindow {
 public:
  // `browser` owns the window.
  explicit TestBrowserWindow(Browser* browser) : browser_(browser) {}
  ~TestBrowserWindow() override;

  // BrowserWindow:
  void Close() override;
  void Activate() override;
  void UpdateToolbar(content::WebContents* contents) override {
    toolbar_updates_.push_back(contents);
  }

  void StartTabCycleMonitor() override { ++tab_cycling_starts_; }
  gfx::Rect GetPalisarPanelWindowBounds() const override {
    return palisar_bubble_bounds_;
  }
  bool OmniboxSelectionIsUrl() const override { return can_copy_clean_link_; }
  void CopyCleanLinkFromOmnibox() override { ++clean_link_copies_; }
  // Records the text; answers as set (shown by default).
  bool ShowPalisarHelpBubble(const std::string& text) override {
    palisar_help_bubbles_.push_back(text);
    return shows_palisar_help_bubble_;
  }
  bool IsDraggingAllTabs() const override {
    return whole_window_tab_drag_active_;
  }

  // The embedder's step first; then the bubble of `params.type` is the one
  // shown, and its hide callback is kept (the last one replaces the one
  // before, unrun).
  void UpdateExclusiveAccessBubble(
      const ExclusiveAccessBubbleParams& params,
      ExclusiveAccessBubbleHideCallback first_hide_callback) override;
  ExclusiveAccessBubbleType exclusive_access_bubble_type() const {
    return exclusive_access_bubble_type_;
  }
  int exclusive_access_bubble_updates() const {
    return exclusive_access_bubble_updates_;
  }
  bool has_exclusive_access_bubble_hide_callback() const {
    return !exclusive_access_bubble_hide_callback_.is_null();
  }

  void set_can_copy_clean_link(bool can) { can_copy_clean_link_ = can; }
  int clean_link_copies() const { return clean_link_copies_; }
  void set_whole_window_tab_drag_active(bool active) {
    whole_window_tab_drag_active_ = active;
  }
  void set_palisar_bubble_bounds(const gfx::Rect& bounds) {
    palisar_bubble_bounds_ = bounds;
  }
  void set_shows_palisar_help_bubble(bool shows) {
    shows_palisar_help_bubble_ = shows;
  }
  const std::vector<std::string>& palisar_help_bubbles() const {
    return palisar_help_bubbles_;
  }
  int close_count() const { return close_count_; }
  int tab_cycling_starts() const { return tab_cycling_starts_; }
  const std::vector<content::WebContents*>& toolbar_updates() const {
    return toolbar_updates_;
  }

 private:
  Browser* const browser_;
  bool whole_window_tab_drag_active_ = false;
  int close_count_ = 0;
  int tab_cycling_starts_ = 0;
  std::vector<content::WebContents*> toolbar_updates_;
  gfx::Rect palisar_bubble_bounds_;
  bool shows_palisar_help_bubble_ = true;
  std::vector<std::string> palisar_help_bubbles_;
  bool can_copy_clean_link_ = false;
  int clean_link_copies_ = 0;
  ExclusiveAccessBubbleType exclusive_access_bubble_type_ =
      EXCLUSIVE_ACCESS_BUBBLE_TYPE_NONE;
  int exclusive_access_bubble_updates_ = 0;
  ExclusiveAccessBubbleHideCallback exclusive_access_bubble_hide_callback_;

  // A window token of the test's own (a widget's, say), so that dialogs can
  // be modal to the window; null by default.
 public:
  gfx::NativeWindow GetNativeWindow() const override { return native_window_; }
  void set_native_window(gfx::NativeWindow window) { native_window_ = window; }

 private:
  gfx::NativeWindow native_window_ = nullptr;
};

#endif  // STANDIN_CHROME_TEST_BASE_TEST_BROWSER_WINDOW_H_
