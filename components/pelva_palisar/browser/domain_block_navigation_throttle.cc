/*
 * Holds back main-frame navigations while the ad-block engine decides whether the site itself is
 * blocked. WillStartRequest() defers and posts the check to the ad-block task runner; the answer
 * returns to OnShouldBlockDomain(). From there the navigation resumes, restarts at a rewritten
 * URL, restarts with first-party ephemeral storage (1PES), or gives way to an interstitial. The
 * tab's DomainBlockTabStorage outlasts single navigations and carries the "proceeding" flag and
 * the storage scope between them.
 */
#include "components/pelva_palisar/browser/domain_block_navigation_throttle.h"

#include <memory>
#include <utility>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/metrics/histogram_functions.h"
#include "base/task/sequenced_task_runner.h"
#include "base/time/time.h"
#include "chrome/browser/profiles/profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/browser/domain_block_controller_client.h"
#include "components/pelva_palisar/browser/domain_block_page.h"
#include "components/pelva_palisar/browser/domain_block_tab_storage.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/security_interstitials/content/security_interstitial_tab_helper.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "net/base/net_errors.h"
#include "ui/base/page_transition_types.h"
#include "url/gurl.h"

namespace pelva_palisar {

namespace {

// A free function, so the posted task does not depend on the throttle, which may be destroyed
// before it runs.
void OpenInTab(base::WeakPtr<content::WebContents> contents,
               const content::OpenURLParams& params) {
  // The tab may have closed since the navigation was cancelled.
  if (contents) {
    contents->OpenURL(params);
  }
}

}  // namespace

// Asks the engine about `url` as a main-frame request, with its own host as the tab's host. Runs
// on the ad-block task runner, so it touches only its arguments and no throttle state.
DomainBlockCheckResult ShouldBlockDomainOnTaskRunner(AdBlockService* service,
                                                     const GURL& url,
                                                     bool aggressive) {
  const base::TimeTicks start = base::TimeTicks::Now();
  // Aggressive blocking always: a first-party rule must count here too.
  RequestMatchResult match = service->ShouldStartRequest(
      url, blink::mojom::ResourceType::kMainFrame, std::string(url.host_piece()),
      /*aggressive_blocking=*/true, /*previously_matched_rule=*/false,
      /*previously_matched_exception=*/false,
      /*previously_matched_important=*/false);
  DomainBlockCheckResult result;
  // An important match blocks even if an exception exists. An ordinary match with an exception
  // does not block, and one without does.
  result.should_block =
      match.important || (match.matched && !match.has_exception);
  // Outside aggressive mode a rewrite is ignored, though the engine was queried aggressively.
  if (aggressive && match.rewritten_url) {
    result.new_url = *match.rewritten_url;
  }
  // Covers the engine query alone, not the wait in the task queue, since the clock starts on this
  // runner.
  base::UmaHistogramCustomTimes(kDomainBlockShouldBlockHistogram,
                                base::TimeTicks::Now() - start,
                                base::Milliseconds(1), base::Seconds(10), 50);
  return result;
}

// static
void DomainBlockNavigationThrottle::MaybeCreateAndAdd(
    content::NavigationThrottleRegistry& registry,
    AdBlockService* ad_block_service,
    AdBlockCustomFiltersProvider* custom_filters_provider,
    ephemeral_storage::EphemeralStorageService* ephemeral_storage_service,
    HostContentSettingsMap* content_settings,
    const std::string& locale) {
  // The ephemeral storage service is left out of this test: it may be null, and later steps check
  // for that.
  if (!ad_block_service || !custom_filters_provider || !content_settings ||
      !base::FeatureList::IsEnabled(features::kPelvaDomainBlock) ||
      !registry.GetNavigationHandle().IsInMainFrame()) {
    return;
  }
  registry.AddThrottle(std::make_unique<DomainBlockNavigationThrottle>(
      registry, ad_block_service, custom_filters_provider,
      ephemeral_storage_service, content_settings, locale));
}

DomainBlockNavigationThrottle::DomainBlockNavigationThrottle(
    content::NavigationThrottleRegistry& registry,
    AdBlockService* ad_block_service,
    AdBlockCustomFiltersProvider* custom_filters_provider,
    ephemeral_storage::EphemeralStorageService* ephemeral_storage_service,
    HostContentSettingsMap* content_settings,
    const std::string& locale)
    : content::NavigationThrottle(registry),
      ad_block_service_(ad_block_service),
      custom_filters_provider_(custom_filters_provider),
      ephemeral_storage_service_(ephemeral_storage_service),
      content_settings_(content_settings),
      locale_(locale) {}

DomainBlockNavigationThrottle::~DomainBlockNavigationThrottle() = default;

content::NavigationThrottle::ThrottleCheckResult
DomainBlockNavigationThrottle::WillStartRequest() {
  content::WebContents* contents = navigation_handle()->GetWebContents();
  if (!contents) {
    return PROCEED;
  }
  const GURL url = navigation_handle()->GetURL();
  const DomainBlockingType type = GetDomainBlockingType(content_settings_, url);
  if (type == DomainBlockingType::kNone) {
    // A scope kept from an earlier site in this tab has no use where blocking is off.
    DropTabScope();
    return PROCEED;
  }
  // The flag is read but not cleared here, so redirects of the same navigation pass too.
  // WillProcessResponse() clears it.
  if (DomainBlockTabStorage::GetOrCreate(contents)->is_proceeding()) {
    return PROCEED;
  }
  const bool aggressive = GetCosmeticFilteringControlType(content_settings_,
                                                          url) ==
                          ControlType::BLOCK;
  ad_block_service_->GetTaskRunner()->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(&ShouldBlockDomainOnTaskRunner, ad_block_service_, url,
                     aggressive),
      base::BindOnce(&DomainBlockNavigationThrottle::OnShouldBlockDomain,
                     weak_factory_.GetWeakPtr(), type));
  // Setting this after the post is fine: the reply is posted back to this sequence and cannot run
  // before this method returns.
  is_deferred_ = true;
  return DEFER;
}

content::NavigationThrottle::ThrottleCheckResult
DomainBlockNavigationThrottle::WillRedirectRequest() {
  // By now the handle's URL is the redirect target, so each hop gets its own settings lookup and
  // check.
  return WillStartRequest();
}

content::NavigationThrottle::ThrottleCheckResult
DomainBlockNavigationThrottle::WillProcessResponse() {
  content::WebContents* contents = navigation_handle()->GetWebContents();
  // FromWebContents() rather than GetOrCreate(): a tab without storage has no flag to clear.
  if (DomainBlockTabStorage* storage =
          contents ? DomainBlockTabStorage::FromWebContents(contents)
                   : nullptr) {
    // The choice to proceed lasts for one navigation; the next one is checked again.
    storage->set_is_proceeding(false);
  }
  return PROCEED;
}

const char* DomainBlockNavigationThrottle::GetNameForLogging() {
  return "DomainBlockNavigationThrottle";
}

// Takes the first route that fits: nothing to do, a rewritten URL, 1PES, then the interstitial. A
// valid rewritten URL wins even when should_block is set, so the user is sent on and sees no block
// page.
void DomainBlockNavigationThrottle::OnShouldBlockDomain(
    DomainBlockingType type,
    DomainBlockCheckResult result) {
  const GURL new_url(result.new_url);
  const bool was_deferred = is_deferred_;
  // Cleared before any branch, because resuming can lead to a redirect whose check sets it again.
  // The branches use the saved copy.
  is_deferred_ = false;

  if (!result.should_block && !new_url.is_valid()) {
    DropTabScope();
    ResumeIfDeferred(was_deferred);
    return;
  }
  if (new_url.is_valid()) {
    RestartNavigation(new_url, was_deferred);
    return;
  }
  if (type == DomainBlockingType::k1PES) {
    const GURL url = navigation_handle()->GetURL();
    content_settings::SettingInfo info;
    const ContentSetting cookies = content_settings_->GetContentSetting(
        url, url, ContentSettingsType::COOKIES, &info);
    // A site rule of its own (as our first pass leaves): no second restart.
    if (cookies == CONTENT_SETTING_SESSION_ONLY &&
        !info.primary_pattern.MatchesAllHosts()) {
      ResumeIfDeferred(was_deferred);
      return;
    }
    // With no service to enable 1PES, the site loads as it is; this type does not lead to an
    // interstitial.
    if (!ephemeral_storage_service_) {
      ResumeIfDeferred(was_deferred);
      return;
    }
    content::WebContents* contents = navigation_handle()->GetWebContents();
    DomainBlockTabStorage::GetOrCreate(contents)->Enable1PESForUrlIfPossible(
        ephemeral_storage_service_, url,
        base::BindOnce(&DomainBlockNavigationThrottle::On1PESAnswer,
                       weak_factory_.GetWeakPtr(), was_deferred));
    return;
  }
  if (type == DomainBlockingType::kAggressive) {
    ShowInterstitial(was_deferred);
  }
}

// Once 1PES is on, the navigation has to start afresh to use it. The new attempt then finds the
// site's own cookie rule in OnShouldBlockDomain() and resumes. If 1PES was refused, the held
// navigation simply goes on.
void DomainBlockNavigationThrottle::On1PESAnswer(bool was_deferred,
                                                 bool enabled) {
  if (enabled) {
    RestartNavigation(navigation_handle()->GetURL(), was_deferred);
    return;
  }
  ResumeIfDeferred(was_deferred);
}

void DomainBlockNavigationThrottle::ShowInterstitial(bool was_deferred) {
  content::NavigationHandle* handle = navigation_handle();
  content::WebContents* contents = handle->GetWebContents();
  const GURL url = handle->GetURL();
  PrefService* prefs =
      contents->GetBrowserContext()
          ? Profile::FromBrowserContext(contents->GetBrowserContext())
                ->GetPrefs()
          : nullptr;
  auto page = std::make_unique<DomainBlockPage>(
      contents, url,
      std::make_unique<DomainBlockControllerClient>(
          contents, url, custom_filters_provider_, ephemeral_storage_service_,
          prefs, locale_));
  // The HTML must be taken before the page is moved into the tab helper below, which then owns it.
  std::string html = page->GetHTMLContents();
  security_interstitials::SecurityInterstitialTabHelper::AssociateBlockingPage(
      handle, std::move(page));
  if (was_deferred) {
    // The HTML travels with the cancel result and is shown as the error page of this navigation.
    CancelDeferredNavigation(
        ThrottleCheckResult(CANCEL, net::ERR_BLOCKED_BY_CLIENT, std::move(html)));
  }
}

// Replaces the current navigation with a new one to `url` in the same tab. Everything needed from
// the handle, including `url`, which may refer to the handle's own URL, is copied before the
// cancel, since that can destroy both handle and throttle.
void DomainBlockNavigationThrottle::RestartNavigation(const GURL& url,
                                                      bool was_deferred) {
  content::NavigationHandle* handle = navigation_handle();
  content::OpenURLParams params =
      content::OpenURLParams::FromNavigationHandle(handle);
  params.url = url;
  // The OR keeps the original transition type and adds the client-redirect qualifier to it.
  params.transition = ui::PageTransitionFromInt(
      params.transition | ui::PAGE_TRANSITION_CLIENT_REDIRECT);
  // The new navigation starts its own chain; the old hops belong to the cancelled one.
  params.redirect_chain.clear();
  base::WeakPtr<content::WebContents> contents =
      handle->GetWebContents()->GetWeakPtr();
  if (was_deferred) {
    CancelDeferredNavigation(ThrottleCheckResult(CANCEL, net::ERR_ABORTED));
  }
  // This throttle may be gone now: only locals from here.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&OpenInTab, contents, std::move(params)));
}

// Resume() is valid only for a navigation that is being held, hence the check.
void DomainBlockNavigationThrottle::ResumeIfDeferred(bool was_deferred) {
  if (was_deferred) {
    Resume();
  }
}

// Gives up the tab's storage scope when the site is not blocked or blocking is off. Does nothing
// if the tab is gone or never had storage.
void DomainBlockNavigationThrottle::DropTabScope() {
  content::WebContents* contents = navigation_handle()->GetWebContents();
  if (DomainBlockTabStorage* storage =
          contents ? DomainBlockTabStorage::FromWebContents(contents)
                   : nullptr) {
    storage->DropScope();
  }
}

}  // namespace pelva_palisar
