// What one infobar says and does; the infobar that shows it owns it.
// Subclasses name themselves with an identifier and say which delegate they
// duplicate, so a manager shows a notice once.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_INFOBARS_CORE_INFOBAR_DELEGATE_H_
#define STANDIN_COMPONENTS_INFOBARS_CORE_INFOBAR_DELEGATE_H_

namespace infobars {

class InfoBar;

class InfoBarDelegate {
 public:
  // One value per kind of infobar; embedders name theirs with values of
  // their own, above the platform's.
  enum InfoBarIdentifier : int {
    INVALID = -1,
    TEST_INFOBAR = 0,
  };

  InfoBarDelegate(const InfoBarDelegate&) = delete;
  InfoBarDelegate& operator=(const InfoBarDelegate&) = delete;
  virtual ~InfoBarDelegate();

  virtual InfoBarIdentifier GetIdentifier() const = 0;

  // Whether `delegate` shows the same notice as this one; a manager then
  // does not add the second. The default: never.
  virtual bool EqualsDelegate(InfoBarDelegate* delegate) const;

  // The infobar showing this delegate; null before it is added.
  InfoBar* infobar() { return infobar_; }
  void set_infobar(InfoBar* infobar) { infobar_ = infobar; }

 protected:
  InfoBarDelegate();

 private:
  InfoBar* infobar_ = nullptr;
};

}  // namespace infobars

#endif  // STANDIN_COMPONENTS_INFOBARS_CORE_INFOBAR_DELEGATE_H_
