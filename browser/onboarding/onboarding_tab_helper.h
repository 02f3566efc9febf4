// Shows a new user, once, where the Palisar button is: the first time a
// page in the active tab has had something blocked, a help bubble on the
// button says how much was blocked on which site; then the helper goes.
// Offered only during the first 7 days after the first run.
//
//   OnboardingTabHelper::MaybeCreateForWebContents(contents);
//
// Threading: the UI thread; the first-run sentinel is read on the pool.

#ifndef BROWSER_ONBOARDING_ONBOARDING_TAB_HELPER_H_
#define BROWSER_ONBOARDING_ONBOARDING_TAB_HELPER_H_

#include <optional>

#include "base/time/time.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"

class OnboardingTabHelper
    : public content::WebContentsObserver,
      public content::WebContentsUserData<OnboardingTabHelper> {
 public:
  // The helper now (first run), after the sentinel's age is read on the
  // pool (while it is under 7 days old and the tab still exists), or never
  // (the bubble was shown before, or there is no local state).
  static void MaybeCreateForWebContents(content::WebContents* contents);

  OnboardingTabHelper(const OnboardingTabHelper&) = delete;
  OnboardingTabHelper& operator=(const OnboardingTabHelper&) = delete;
  ~OnboardingTabHelper() override;

  // content::WebContentsObserver:
  void DidStopLoading() override;

 private:
  friend class content::WebContentsUserData<OnboardingTabHelper>;
  // `sentinel_time` is the first-run sentinel's creation time as read on the
  // pool; none on the first run, when there is nothing to check.
  OnboardingTabHelper(content::WebContents* contents,
                      std::optional<base::Time> sentinel_time);

  const std::optional<base::Time> sentinel_time_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

#endif  // BROWSER_ONBOARDING_ONBOARDING_TAB_HELPER_H_
