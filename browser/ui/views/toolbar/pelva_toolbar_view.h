// The toolbar of the system's windows: the platform's toolbar, whose
// location bar, profile button and application menu button are the
// system's, with a bookmark button just before the location bar (shown
// while bookmarks may be edited and the user wants it), a location bar
// narrowed and centred unless the user asked for a wide one, a profile
// button hidden while a regular profile is the only one, and its empty
// area acting as the window's title bar.
//
//   auto toolbar = std::make_unique<PelvaToolbarView>(browser, browser_view);
//   toolbar->Init();
//
// `browser`, its profile and `browser_view` (the window's view, null for a
// toolbar on its own) outlive the toolbar. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TOOLBAR_PELVA_TOOLBAR_VIEW_H_
#define BROWSER_UI_VIEWS_TOOLBAR_PELVA_TOOLBAR_VIEW_H_

#include <memory>
#include <string>

#include "base/scoped_observation.h"
#include "chrome/browser/profiles/profile_attributes_storage.h"
#include "chrome/browser/ui/views/toolbar/toolbar_view.h"
#include "components/prefs/pref_member.h"

class PelvaBookmarkButton;

class PelvaToolbarView : public ToolbarView,
                         public ProfileAttributesStorage::Observer {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaToolbarView",
      "pelva/browser/ui/views/toolbar/pelva_toolbar_view",
      ToolbarView)

 public:
  // The bookmark button's left and middle clicks.
  static constexpr int kBookmarkTriggerableEventFlags = 6144;

  using ToolbarView::ToolbarView;
  ~PelvaToolbarView() override;

  // Null before Init() and outside the normal mode.
  PelvaBookmarkButton* bookmark_button() const { return bookmark_; }

  // ToolbarView:
  void Init() override;
  void Update(content::WebContents* contents) override;
  void LoadImages() override;
  void ShowBookmarkBubble(const GURL& url, bool already_bookmarked) override;
  void Layout() override;

  // ProfileAttributesStorage::Observer:
  void OnProfileAdded(const base::FilePath& profile_path) override;
  void OnProfileWasRemoved(const base::FilePath& profile_path,
                           const std::u16string& profile_name) override;

 protected:
  // ToolbarView:
  std::unique_ptr<LocationBarView> CreateLocationBar(
      Browser* browser,
      Profile* profile,
      bool is_popup_mode) override;
  std::unique_ptr<ToolbarButtonImpl> CreateAppMenuButton() override;
  std::unique_ptr<ToolbarButtonImpl> CreateAvatarToolbarButton(
      Browser* browser) override;
  // views::View: the toolbar's own children are client area.
  void ViewHierarchyChanged(
      const views::View::ViewHierarchyChangedDetails& details) override;

 private:
  void OnBookmarkButtonPressed(const ui::Event& event);
  void OnBookmarksEditingEnabledChanged();
  void OnShowBookmarksButtonChanged();
  void OnLocationBarIsWideChanged();
  void UpdateButtonsVisibility();

  PelvaBookmarkButton* bookmark_ = nullptr;
  BooleanPrefMember bookmarks_editing_enabled_;
  BooleanPrefMember show_bookmarks_button_;
  BooleanPrefMember location_bar_is_wide_;
  bool pelva_initialized_ = false;
  base::ScopedObservation<ProfileAttributesStorage,
                          ProfileAttributesStorage::Observer>
      profile_observation_{this};
};

#endif  // BROWSER_UI_VIEWS_TOOLBAR_PELVA_TOOLBAR_VIEW_H_
