/*
 * Answers ad-block queries by asking a default and an additional engine and merging the two
 * answers. The constructor builds the engines, then the providers and managers that supply lists
 * and resources, and last the observers that tie each engine to its sources. Queries run on the
 * ad-block task runner and call the engines directly, while the configuration and debug calls post
 * there with weak pointers. As that runner is sequenced, a query and a task that changes an engine
 * never overlap.
 */
#include "components/pelva_palisar/browser/ad_block_service.h"

#include <string_view>
#include <utility>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/metrics/field_trial_params.h"
#include "components/pelva_palisar/browser/ad_block_filters_provider_manager.h"
#include "components/pelva_palisar/browser/domain_resolver.h"
#include "components/pelva_palisar/browser/engine_source_observer.h"
#include "components/pelva_palisar/core/common/features.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "services/network/public/cpp/features.h"
#include "url/origin.h"

namespace pelva_palisar {

namespace {

constexpr char kHideSelectors[] = "hide_selectors";
constexpr char kForceHideSelectors[] = "force_hide_selectors";

// All three conditions must hold: the checks are on, are enforced rather than set to warn, and
// cover WebSockets. The constructor asks once, so later changes have no effect.
bool LocalhostExceptionsWanted() {
  return base::FeatureList::IsEnabled(
             network::features::kLocalNetworkAccessChecks) &&
         !network::features::kLocalNetworkAccessChecksWarn.Get() &&
         base::FeatureList::IsEnabled(
             network::features::kLocalNetworkAccessChecksWebSockets);
}

// A free function, because base::BindOnce does not accept a weak receiver for a method that
// returns a value. An engine already gone yields an empty dictionary, so the reply still runs.
base::Value::Dict DebugInfoOf(base::WeakPtr<AdBlockEngine> engine) {
  return engine ? engine->GetDebugInfo() : base::Value::Dict();
}

void AppendAll(const base::Value::List& from, base::Value::List& into) {
  for (const base::Value& value : from) {
    into.Append(value.Clone());
  }
}

}  // namespace

// A comma separates whole policies in a CSP header, so both sides are enforced on their own. With
// neither side present the result is nullopt.
std::optional<std::string> MergeCspDirectives(
    std::optional<std::string> from,
    std::optional<std::string> into) {
  if (!from) {
    return into;
  }
  if (!into) {
    return from;
  }
  return *from + ", " + *into;
}

// Apart from the forced hide list and "generichide", a key is merged only when both dictionaries
// hold it, so `into` must already have the key for the share of `from` to be kept.
void MergeResourcesInto(base::Value::Dict from,
                        base::Value::Dict& into,
                        bool force_hide) {
  base::Value::List* target = nullptr;
  if (force_hide) {
    // Created even when `from` has nothing to add, so a forced merge always leaves the key behind.
    target = into.EnsureList(kForceHideSelectors);
  } else {
    target = into.FindList(kHideSelectors);
  }
  const base::Value::List* from_hide = from.FindList(kHideSelectors);
  if (target && from_hide) {
    AppendAll(*from_hide, *target);
  }
  for (const char* key : {"style_selectors", "remove_classes",
                          "remove_attrs"}) {
    base::Value::Dict* into_dict = into.FindDict(key);
    base::Value::Dict* from_dict = from.FindDict(key);
    if (!into_dict || !from_dict) {
      continue;
    }
    // Lists under the same selector are joined: {".a": ["x"]} in `into` and {".a": ["y"]} in
    // `from` give ["x", "y"]. A selector new to `into`, or a value that is not a list on both
    // sides, is set to the value in `from`.
    for (auto [selector, value] : *from_dict) {
      base::Value::List* into_list = into_dict->FindList(selector);
      if (into_list && value.is_list()) {
        AppendAll(value.GetList(), *into_list);
      } else {
        into_dict->Set(selector, value.Clone());
      }
    }
  }
  for (const char* key : {"exceptions", "remove_selectors"}) {
    base::Value::List* into_list = into.FindList(key);
    const base::Value::List* from_list = from.FindList(key);
    if (into_list && from_list) {
      AppendAll(*from_list, *into_list);
    }
  }
  const std::string* into_script = into.FindString("injected_script");
  const std::string* from_script = from.FindString("injected_script");
  if (into_script && from_script) {
    // The joined text is complete before Set() replaces the string `into_script` points to. The
    // newline keeps a trailing line comment in the first script from swallowing the second.
    into.Set("injected_script", *into_script + "\n" + *from_script);
  }
  if (from.FindBool("generichide").value_or(false)) {
    into.Set("generichide", true);
  }
}

AdBlockService::AdBlockService(
    PrefService* local_state,
    std::string locale,
    component_updater::ComponentUpdateService* cus,
    scoped_refptr<base::SequencedTaskRunner> task_runner,
    AdBlockSubscriptionDownloadManager::DownloadManagerGetter
        subscription_download_manager_getter,
    const base::FilePath& profile_dir)
    : local_state_(local_state),
      locale_(std::move(locale)),
      profile_dir_(profile_dir),
      subscription_download_manager_getter_(
          std::move(subscription_download_manager_getter)),
      cus_(cus),
      task_runner_(std::move(task_runner)),
      usage_recorder_(local_state_),
      default_engine_(nullptr, base::OnTaskRunnerDeleter(task_runner_)),
      additional_engine_(nullptr, base::OnTaskRunnerDeleter(task_runner_)) {
  default_engine_.reset(new AdBlockEngine(/*is_default_engine=*/true));
  additional_engine_.reset(new AdBlockEngine(/*is_default_engine=*/false));
  // Both are needed before any list is parsed; the first installation of the
  // process stays.
  InstallAdBlockDomainServices();
  // These tasks are queued before the observers below exist, so the policy is in place ahead of
  // work posted later to the same sequence.
  if (base::FeatureList::IsEnabled(
          features::kAdblockOverrideRegexDiscardPolicy)) {
    AdBlockEngine::RegexDiscardPolicySecs policy;
    policy.cleanup_interval_sec = static_cast<uint64_t>(
        base::GetFieldTrialParamByFeatureAsInt(
            features::kAdblockOverrideRegexDiscardPolicy,
            features::kAdblockCleanupIntervalSecParam, 0));
    policy.discard_unused_sec = static_cast<uint64_t>(
        base::GetFieldTrialParamByFeatureAsInt(
            features::kAdblockOverrideRegexDiscardPolicy,
            features::kAdblockDiscardUnusedSecParam, 180));
    for (AdBlockEngine* engine :
         {default_engine_.get(), additional_engine_.get()}) {
      task_runner_->PostTask(
          FROM_HERE, base::BindOnce(&AdBlockEngine::SetRegexDiscardPolicy,
                                    engine->AsWeakPtr(), policy));
    }
  }
  resource_provider_ = std::make_unique<AdBlockDefaultResourceProvider>(cus_);
  filter_list_catalog_provider_ =
      std::make_unique<AdBlockFilterListCatalogProvider>(cus_);
  // Receives raw pointers to the catalog provider and the recorder; both are declared earlier in
  // the class and therefore outlive this manager.
  component_service_manager_ = std::make_unique<AdBlockComponentServiceManager>(
      local_state_, locale_, cus_, filter_list_catalog_provider_.get(),
      &usage_recorder_);
  subscription_service_manager_ =
      std::make_unique<AdBlockSubscriptionServiceManager>(
          local_state_, subscription_download_manager_getter_, profile_dir_,
          &usage_recorder_);
  custom_filters_provider_ =
      std::make_unique<AdBlockCustomFiltersProvider>(local_state_);
  if (LocalhostExceptionsWanted()) {
    localhost_filters_provider_ =
        std::make_unique<AdBlockLocalhostFiltersProvider>();
  }
  AdBlockFiltersProviderManager* manager =
      AdBlockFiltersProviderManager::GetInstance();
  // Created last, once the sources above exist. Being declared after the engines, the observers
  // are also destroyed before the engines are released.
  default_engine_observer_ = std::make_unique<EngineSourceObserver>(
      default_engine_.get(), manager, resource_provider_.get(), task_runner_);
  additional_engine_observer_ = std::make_unique<EngineSourceObserver>(
      additional_engine_.get(), manager, resource_provider_.get(),
      task_runner_);
}

AdBlockService::~AdBlockService() {
  weak_factory_.InvalidateWeakPtrs();
}

// The default engine goes first; its match and exception are handed on as the "previously" flags,
// so the additional engine decides with them in view.
RequestMatchResult AdBlockService::ShouldStartRequest(
    const GURL& url,
    blink::mojom::ResourceType type,
    const std::string& source_host,
    bool aggressive_blocking,
    bool previously_matched_rule,
    bool previously_matched_exception,
    bool previously_matched_important) {
  DCHECK(task_runner_->RunsTasksInCurrentSequence());
  const bool third_party = IsThirdPartyRequest(url, source_host);
  RequestMatchResult first = default_engine_->MatchRequest(
      url, type, source_host, third_party, previously_matched_rule,
      previously_matched_exception);
  if (!aggressive_blocking) {
    // Default-list rewrites never apply in standard mode.
    first.rewritten_url.reset();
    // A same-site request loses the whole default answer, its important flag and exception
    // included. This has to precede the check of `important` below, or an important default rule
    // would still block cdn.same.com on same.com.
    if (!base::FeatureList::IsEnabled(
            features::kPelvaAdblockDefault1pBlocking) &&
        !third_party) {
      first = RequestMatchResult();
    }
  }
  // An important match is final: the additional engine is not asked, so its exceptions cannot lift
  // it.
  if (first.important) {
    return first;
  }
  RequestMatchResult second;
  if (first.rewritten_url) {
    GURL request_url(*first.rewritten_url);
    second = additional_engine_->ShouldStartRequest(
        request_url, type, source_host,
        previously_matched_rule || first.matched,
        previously_matched_exception || first.has_exception,
        previously_matched_important || first.important);
  } else {
    second = additional_engine_->MatchRequest(
        url, type, source_host, third_party,
        previously_matched_rule || first.matched,
        previously_matched_exception || first.has_exception);
  }
  second.matched |= first.matched;
  second.has_exception |= first.has_exception;
  second.important |= first.important;
  // The redirect and rewrite of the additional engine win, and the default ones only fill gaps. No
  // default rewrite is lost by this, as the additional engine started from the rewritten URL.
  if (!second.redirect && first.redirect) {
    second.redirect = std::move(first.redirect);
  }
  if (!second.rewritten_url && first.rewritten_url) {
    second.rewritten_url = std::move(first.rewritten_url);
  }
  return second;
}

std::optional<std::string> AdBlockService::GetCspDirectives(
    const GURL& url,
    blink::mojom::ResourceType type,
    const std::string& source_host) {
  DCHECK(task_runner_->RunsTasksInCurrentSequence());
  std::optional<std::string> a =
      default_engine_->GetCspDirectives(url, type, source_host);
  std::optional<std::string> b =
      additional_engine_->GetCspDirectives(url, type, source_host);
  // The default engine's part is passed as `into` and so ends up last: its "a" and the additional
  // engine's "b" give "b, a".
  return MergeCspDirectives(std::move(b), std::move(a));
}

base::Value::Dict AdBlockService::UrlCosmeticResources(
    const std::string& url,
    bool aggressive_blocking) {
  DCHECK(task_runner_->RunsTasksInCurrentSequence());
  // Standard mode drops the default list's ":has(" hide selectors.
  base::Value::Dict resources = default_engine_->UrlCosmeticResources(
      url, /*drop_has_hide_selectors=*/!aggressive_blocking);
  // The forced list keeps the additional engine's hide selectors apart from the default ones,
  // including any with ":has(".
  MergeResourcesInto(additional_engine_->UrlCosmeticResources(url), resources,
                     /*force_hide=*/true);
  return resources;
}

base::Value::Dict AdBlockService::HiddenClassIdSelectors(
    const std::vector<std::string>& classes,
    const std::vector<std::string>& ids,
    const std::vector<std::string>& exceptions) {
  DCHECK(task_runner_->RunsTasksInCurrentSequence());
  base::Value::Dict result;
  result.Set(kHideSelectors,
             default_engine_->HiddenClassIdSelectors(classes, ids, exceptions));
  result.Set(kForceHideSelectors, additional_engine_->HiddenClassIdSelectors(
                                      classes, ids, exceptions));
  return result;
}

void AdBlockService::EnableTag(const std::string& tag, bool enabled) {
  task_runner_->PostTask(
      FROM_HERE, base::BindOnce(&AdBlockEngine::EnableTag,
                                default_engine_->AsWeakPtr(), tag, enabled));
}

// Makes two round trips: the default engine's dictionary returns to the calling sequence, which
// then sends for the additional one. A rebuild can run in between, so the pair is not a single
// snapshot.
void AdBlockService::GetDebugInfoAsync(DebugInfoCallback callback) {
  task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(&DebugInfoOf, default_engine_->AsWeakPtr()),
      base::BindOnce(&AdBlockService::OnGetDebugInfoFromDefaultEngine,
                     weak_factory_.GetWeakPtr(), std::move(callback)));
}

void AdBlockService::OnGetDebugInfoFromDefaultEngine(
    DebugInfoCallback callback,
    base::Value::Dict default_info) {
  // `default_info` is bound as the first argument and the reply supplies the second, which gives
  // the callback its promised order.
  task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(&DebugInfoOf, additional_engine_->AsWeakPtr()),
      base::BindOnce(std::move(callback), std::move(default_info)));
}

void AdBlockService::DiscardRegex(uint64_t regex_id) {
  // The id does not say which engine it came from, so both are told.
  for (AdBlockEngine* engine :
       {default_engine_.get(), additional_engine_.get()}) {
    task_runner_->PostTask(FROM_HERE,
                           base::BindOnce(&AdBlockEngine::DiscardRegex,
                                          engine->AsWeakPtr(), regex_id));
  }
}

}  // namespace pelva_palisar
