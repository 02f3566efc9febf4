// What one infobar says and does; the infobar that shows it owns it.
// Subclasses name themselves with an identifier and say which delegate they
// duplicate, so a manager shows a notice once. An infobar expires at the
// tab's next navigation to another page (ShouldExpire).
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_INFOBARS_CORE_INFOBAR_DELEGATE_H_
#define STANDIN_COMPONENTS_INFOBARS_CORE_INFOBAR_DELEGATE_H_

#include <string>

#include "ui/base/models/image_model.h"
#include "ui/base/window_open_disposition.h"
#include "url/gurl.h"

namespace gfx {
struct VectorIcon;
}

namespace infobars {

class ConfirmInfoBarDelegate;
class InfoBar;

class InfoBarDelegate {
 public:
  // One value per kind of infobar; embedders name theirs with values of
  // their own, above the platform's.
  enum InfoBarIdentifier : int {
    INVALID = -1,
    TEST_INFOBAR = 0,
    // The warning that the operating system is, or soon is, out of support.
    OBSOLETE_SYSTEM_INFOBAR_DELEGATE = 46,
  };

  // A committed navigation of the infobar's tab.
  struct NavigationDetails {
    // The committed entry's unique id.
    int entry_id = 0;
    bool is_navigation_to_different_page = false;
    bool did_replace_entry = false;
    bool is_reload = false;
  };

  InfoBarDelegate(const InfoBarDelegate&) = delete;
  InfoBarDelegate& operator=(const InfoBarDelegate&) = delete;
  virtual ~InfoBarDelegate();

  virtual InfoBarIdentifier GetIdentifier() const = 0;
  // The icon beside the message; one without a name by default.
  virtual const gfx::VectorIcon& GetVectorIcon() const;

  // Whether `delegate` shows the same notice as this one; a manager then
  // does not add the second. The default: never.
  virtual bool EqualsDelegate(InfoBarDelegate* delegate) const;

  // Whether the navigation removes the infobar: one to another page, not
  // replacing the entry, and either a reload or another entry than the one
  // shown when the infobar was added (an infobar added while the
  // navigation ran outlives it).
  virtual bool ShouldExpire(const NavigationDetails& details) const;

  // The user closed the infobar with its close button; it goes next.
  virtual void InfoBarDismissed() {}

  // The link after the message; none by default.
  virtual std::u16string GetLinkText() const;
  virtual GURL GetLinkURL() const;
  // The user clicked the link: the default opens GetLinkURL() from the tab
  // (a new foreground tab for the current one). True: close the infobar.
  virtual bool LinkClicked(WindowOpenDisposition disposition);

  virtual ConfirmInfoBarDelegate* AsConfirmInfoBarDelegate();

  // The picture beside the message: the vector icon when it has a name
  // (in the colour the view gives it), else none.
  virtual ui::ImageModel GetIcon() const;
  // Whether the close button is shown; yes by default.
  virtual bool IsCloseable() const { return true; }
  // The view tells the delegate whether it is drawn on a dark background,
  // so that an icon can suit it.
  void set_dark_mode(bool dark_mode) { dark_mode_ = dark_mode; }
  bool dark_mode() const { return dark_mode_; }

  // The infobar showing this delegate; null before it is added.
  InfoBar* infobar() { return infobar_; }
  void set_infobar(InfoBar* infobar) { infobar_ = infobar; }
  // The tab's entry when the infobar was added.
  void set_nav_entry_id(int nav_entry_id) { nav_entry_id_ = nav_entry_id; }

 protected:
  InfoBarDelegate();

 private:
  InfoBar* infobar_ = nullptr;
  int nav_entry_id_ = 0;
  bool dark_mode_ = false;
};

}  // namespace infobars

#endif  // STANDIN_COMPONENTS_INFOBARS_CORE_INFOBAR_DELEGATE_H_
