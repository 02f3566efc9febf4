/*
 * Decides for a tab whether the one-time help bubble is still due, and shows it when a load stops.
 * Creation looks at local state first, then makes the helper at once or after a sentinel read on
 * the thread pool. DidStopLoading runs a chain of checks; a failed one leaves the helper and the
 * pref as they were, so a later load tries again. The time pref in local state is shared by the
 * tabs' helpers and ends the offer for them together.
 */
#include "browser/onboarding/onboarding_tab_helper.h"

#include <string>

#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/thread_pool.h"
#include "browser/onboarding/onboarding_strings.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/first_run/first_run.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/constants/pref_names.h"
#include "components/permissions/permission_request_manager.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/l10n/l10n_util.h"
#include "url/gurl.h"

namespace {

// Applied through IsWithinOnboardingPeriod both when a helper is made and when a load stops, so
// the two checks share one limit.
constexpr base::TimeDelta kOnboardingPeriod = base::Days(7);

PrefService* LocalState() {
  return g_browser_process ? g_browser_process->local_state() : nullptr;
}

// A null time means the pref was not set, so the stored time doubles as the "already shown" flag.
// The caller must pass a non-null service.
bool WasBubbleShown(PrefService* local_state) {
  return !local_state->GetTime(kOnboardingLastPalisarIconHighlightedTime)
              .is_null();
}

// A sentinel made in the future counts as recent.
bool IsWithinOnboardingPeriod(base::Time sentinel_time) {
  // With Now at day 8 the cut-off is day 1: a sentinel from day 0 fails, one from exactly day 1
  // still passes.
  return !(sentinel_time < base::Time::Now() - kOnboardingPeriod);
}

void CreateIfRecent(base::WeakPtr<content::WebContents> contents,
                    base::Time sentinel_time) {
  // The reply may arrive after the tab has closed; the weak pointer is then null and no helper is
  // made.
  if (contents && IsWithinOnboardingPeriod(sentinel_time)) {
    OnboardingTabHelper::CreateForWebContents(contents.get(),
                                              std::optional(sentinel_time));
  }
}

// Sums four separate lists: 1 ad, 1 redirect, 1 script and 1 fingerprinting item give 4.
size_t CountBlocked(const pelva_palisar::PalisarTabDataController& data) {
  return data.resource_list_blocked_ads().size() +
         data.resource_list_http_redirects().size() +
         data.resource_list_blocked_js().size() +
         data.resource_list_blocked_fingerprints().size();
}

}  // namespace

// static
void OnboardingTabHelper::MaybeCreateForWebContents(
    content::WebContents* contents) {
  PrefService* local_state = LocalState();
  if (!local_state || WasBubbleShown(local_state)) {
    return;
  }
  // No sentinel is read on this path; the empty optional makes DidStopLoading skip its age check.
  if (first_run::IsChromeFirstRun()) {
    CreateForWebContents(contents, std::nullopt);
    return;
  }
  // Reading a file's time can block, so it runs on the pool. The reply comes back on the calling
  // sequence, where the tab may be touched.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock(), base::TaskPriority::BEST_EFFORT},
      base::BindOnce(&first_run::GetFirstRunSentinelCreationTime),
      base::BindOnce(&CreateIfRecent, contents->GetWeakPtr()));
}

OnboardingTabHelper::OnboardingTabHelper(
    content::WebContents* contents,
    std::optional<base::Time> sentinel_time)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<OnboardingTabHelper>(*contents),
      sentinel_time_(sentinel_time) {}

OnboardingTabHelper::~OnboardingTabHelper() = default;

// The checks go from the tab's state to the stored state, and the bubble is tried last, once
// nothing else can refuse it.
void OnboardingTabHelper::DidStopLoading() {
  content::WebContents* contents = web_contents();
  Browser* browser = chrome::FindBrowserWithTab(contents);
  if (!browser ||
      browser->tab_strip_model()->GetActiveWebContents() != contents) {
    return;
  }
  auto* permissions =
      permissions::PermissionRequestManager::FromWebContents(contents);
  // A prompt that is showing or still queued wins over the bubble; the next finished load asks
  // again.
  if (!permissions || permissions->IsRequestInProgress() ||
      permissions->has_pending_requests()) {
    return;
  }
  auto* data =
      pelva_palisar::PalisarTabDataController::FromWebContents(contents);
  if (!data || !data->GetPalisarEnabled()) {
    return;
  }
  const size_t blocked = CountBlocked(*data);
  if (blocked == 0) {
    return;
  }
  // Checked again although creation checked it: several tabs can hold helpers made before the
  // first bubble, and one of them may have shown it since.
  PrefService* local_state = LocalState();
  if (!local_state || WasBubbleShown(local_state)) {
    return;
  }
  // The sentinel's time was read on the pool when the helper was made; the
  // UI thread does not read the disk again.
  if (sentinel_time_ && !IsWithinOnboardingPeriod(*sentinel_time_)) {
    return;
  }

  const content::NavigationEntry* entry =
      contents->GetController().GetLastCommittedEntry();
  // Without a committed entry the host is empty, and "$1" is replaced by nothing.
  const std::string host = entry ? entry->GetVirtualURL().host() : "";
  std::u16string text = l10n_util::GetPluralStringFUTF16(
      IDS_PELVA_PALISAR_ONBOARDING_LABEL, static_cast<int>(blocked));
  // The plural form is chosen first, then the host replaces the two characters "$1" in the chosen
  // form.
  if (const size_t placeholder = text.find(u"$1");
      placeholder != std::u16string::npos) {
    text.replace(placeholder, 2, base::UTF8ToUTF16(host));
  }
  if (!browser->window()->ShowPalisarHelpBubble(base::UTF16ToUTF8(text))) {
    return;
  }
  // Stored after the window accepted the bubble, so a refusal does not use up the one showing. It
  // comes before the removal because no member may be used after that.
  local_state->SetTime(kOnboardingLastPalisarIconHighlightedTime,
                       base::Time::Now());
  RemoveFromWebContents(contents);  // Destroys `this`.
}
