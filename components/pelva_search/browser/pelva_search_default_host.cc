/*
 * Decides whether a search page may offer its site's engine as the default, and makes the change
 * when the page then asks for it. An ask finds the site's engine, runs the checks, counts itself
 * in the profile's daily and total counters and remembers the answer. Setting the default uses up
 * that answer and repeats the engine checks without counting again. The daily list is read from
 * preferences for each counted check and written back only when an ask is added.
 */
#include "components/pelva_search/browser/pelva_search_default_host.h"

#include <cmath>
#include <limits>
#include <utility>

#include "base/logging.h"
#include "base/time/default_clock.h"
#include "base/values.h"
#include "components/constants/pref_names.h"
#include "components/pelva_search/common/features.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/default_search_manager.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_service.h"
#include "url/gurl.h"

namespace pelva_search {

namespace {

constexpr char kLogPrefix[] = "CanSetDefaultSearchProvider: ";
constexpr char kDayKey[] = "day";
constexpr char kValueKey[] = "value";
constexpr base::TimeDelta kDailyWindow = base::Days(1);

// The stored list is the profile's file, so a value out of range saturates
// rather than being cast blindly.
uint64_t CountFromDouble(double value) {
  // Written as a negated comparison so that NaN, which is not greater than 0, gives 0 along with
  // the negatives instead of reaching the cast.
  if (!(value > 0)) {
    return 0;
  }
  // The bound is 2^64, the first double beyond the range; casting it or anything larger to
  // uint64_t is undefined.
  if (value >= 18446744073709551616.0) {
    return std::numeric_limits<uint64_t>::max();
  }
  return static_cast<uint64_t>(value);
}

// Now minus 24 hours, saturating at the earliest time.
base::Time DailyCutOff(base::Time now) {
  // Compared before subtracting: a time one hour above the minimum has no representable time 24
  // hours earlier and yields Time::Min().
  if (now.ToInternalValue() <
      std::numeric_limits<int64_t>::min() + kDailyWindow.InMicroseconds()) {
    return base::Time::Min();
  }
  return now - kDailyWindow;
}

bool IsBuiltIn(const TemplateURL& url) {
  return url.prepopulate_id() > 0 ||
         url.policy_origin() ==
             TemplateURLData::PolicyOrigin::kDefaultSearchProvider ||
         url.created_from_play_api();
}

}  // namespace

DailyAskStorage::DailyAskStorage(PrefService* prefs, const base::Clock* clock)
    : prefs_(prefs), clock_(clock) {
  // Load appends to the entries, so it runs just once, here; a second run would count the stored
  // asks twice.
  Load();
}

DailyAskStorage::~DailyAskStorage() = default;

uint64_t DailyAskStorage::GetCount() const {
  uint64_t sum = 0;
  for (const auto& [time, count] : entries_) {
    // Saturates: a forged list must not wrap round below the limit.
    sum = count > std::numeric_limits<uint64_t>::max() - sum
              ? std::numeric_limits<uint64_t>::max()
              : sum + count;
  }
  return sum;
}

void DailyAskStorage::Add(uint64_t count) {
  const base::Time now = clock_->Now();
  entries_.insert(entries_.begin(), {now, count});
  const base::Time cut_off = DailyCutOff(now);
  // An entry exactly 24 hours old goes too: at noon on Tuesday, noon on Monday is dropped and one
  // second later is kept.
  std::erase_if(entries_,
                [cut_off](const auto& entry) { return entry.first <= cut_off; });
  Save();
}

void DailyAskStorage::Load() {
  const base::Time cut_off = DailyCutOff(clock_->Now());
  for (const base::Value& element : prefs_->GetList(kDailyAsked)) {
    // Only dictionaries are ever written; anything else is dropped.
    const base::Value::Dict* dict = element.GetIfDict();
    if (!dict) {
      continue;
    }
    const std::optional<double> day = dict->FindDouble(kDayKey);
    const std::optional<double> value = dict->FindDouble(kValueKey);
    if (!day || !value) {
      continue;
    }
    const base::Time time = base::Time::FromSecondsSinceUnixEpoch(*day);
    // The same boundary as in Add. Expired entries are skipped here but stay in the preference
    // until the next Add saves. The stored order is kept, which is newest first because Add
    // inserts at the front.
    if (time > cut_off) {
      entries_.emplace_back(time, CountFromDouble(*value));
    }
  }
}

void DailyAskStorage::Save() {
  base::Value::List list;
  for (const auto& [time, count] : entries_) {
    // base::Value has no 64-bit integer, so the count is stored as a double, which is exact up to
    // 2^53.
    list.Append(base::Value::Dict()
                    .Set(kDayKey, time.InSecondsFSinceUnixEpoch())
                    .Set(kValueKey, static_cast<double>(count)));
  }
  prefs_->SetList(kDailyAsked, std::move(list));
}

// One pass over the engines. Only a match with the default ends it early; the other candidates are
// merely noted, because the default may come later. For a user-added, a built-in and the default
// engine of one host, in that order, the default is returned; were it of another host, the
// built-in one.
TemplateURL* FindSiteSearchEngine(TemplateURLService* template_url_service,
                                  std::string_view host) {
  const TemplateURL* default_engine =
      template_url_service->GetDefaultSearchProvider();
  TemplateURL* built_in = nullptr;
  TemplateURL* other = nullptr;
  for (TemplateURL* url : template_url_service->GetTemplateURLs()) {
    if (GURL(url->url()).host() != host) {
      continue;
    }
    if (url == default_engine) {
      return url;
    }
    if (!built_in && IsBuiltIn(*url) && url->SupportsReplacement()) {
      built_in = url;
    }
    if (!other && url->type() != TemplateURL::OMNIBOX_API_EXTENSION) {
      other = url;
    }
  }
  return built_in ? built_in : other;
}

PelvaSearchDefaultHost::PelvaSearchDefaultHost(
    const std::string& host,
    TemplateURLService* template_url_service,
    PrefService* prefs,
    base::RepeatingCallback<bool()> has_user_activation,
    const base::Clock* clock)
    : host_(host),
      template_url_service_(template_url_service),
      prefs_(prefs),
      has_user_activation_(std::move(has_user_activation)),
      clock_(clock ? clock : base::DefaultClock::GetInstance()) {}

PelvaSearchDefaultHost::~PelvaSearchDefaultHost() = default;

bool PelvaSearchDefaultHost::CanSetDefaultSearchProvider(
    TemplateURL* site_engine,
    bool count_ask) {
  // These two sources override the user's choice, so no later check could make an offer
  // meaningful.
  switch (template_url_service_->default_search_provider_source()) {
    case DefaultSearchManager::FROM_POLICY:
      VLOG(1) << kLogPrefix << "Group Policy is controlling search engine.";
      return false;
    case DefaultSearchManager::FROM_EXTENSION:
      VLOG(1) << kLogPrefix << "Extension is controlling search engine.";
      return false;
    default:
      break;
  }
  if (!site_engine) {
    VLOG(1) << kLogPrefix << "Site has not created search engine: " << host_;
    return false;
  }
  const TemplateURL* default_engine =
      template_url_service_->GetDefaultSearchProvider();
  // The site's engine is already the default, so there is nothing to offer. Without a default
  // engine this check is passed.
  if (default_engine && default_engine->id() == site_engine->id()) {
    return false;
  }
  if (!template_url_service_->CanMakeDefault(site_engine)) {
    VLOG(1) << kLogPrefix
            << "Not allowed to make site search engine the default: " << host_;
    return false;
  }
  // The call that sets the default stops here. The ask before it may have used the last allowance,
  // and testing the limits again would then refuse what was just granted.
  if (!count_ask) {
    return true;
  }
  DailyAskStorage daily(prefs_, clock_);
  const uint64_t daily_count = daily.GetCount();
  // The count excludes the present ask: with a limit of 3, counts of 0, 1 and 2 pass and the
  // fourth ask is refused.
  if (daily_count >= static_cast<uint64_t>(
                         features::kPelvaSearchDefaultAPIDailyLimit.Get())) {
    VLOG(1) << kLogPrefix
            << "Asked too many times last 24 hours: " << daily_count;
    return false;
  }
  // Read as unsigned, so a stored -1 becomes 4294967295 and is refused at any limit.
  const uint32_t total = static_cast<uint32_t>(prefs_->GetInteger(kTotalAsked));
  if (total >=
      static_cast<uint32_t>(features::kPelvaSearchDefaultAPITotalLimit.Get())) {
    VLOG(1) << kLogPrefix << "Asked too many total times: " << total;
    return false;
  }
  // Both counters move only after both limits have passed, so a refused ask uses up nothing.
  daily.Add(1);
  prefs_->SetInteger(kTotalAsked, static_cast<int>(total + 1));
  return true;
}

void PelvaSearchDefaultHost::GetCanSetDefaultSearchProvider(
    GetCanSetDefaultSearchProviderCallback callback) {
  TemplateURL* site_engine =
      FindSiteSearchEngine(template_url_service_, host_);
  // Replaces the earlier answer, so a refused ask also withdraws a permission not yet used.
  can_set_default_ =
      CanSetDefaultSearchProvider(site_engine, /*count_ask=*/true);
  std::move(callback).Run(can_set_default_);
}

void PelvaSearchDefaultHost::SetIsDefaultSearchProvider() {
  if (!can_set_default_) {
    return;
  }
  // Cleared before the activation test, so a call without activation uses up the answer as well
  // and the page must ask again.
  can_set_default_ = false;
  // The renderer checked the gesture, but a compromised one would lie.
  if (has_user_activation_ && !has_user_activation_.Run()) {
    return;
  }
  // Looked up and checked anew, because the engines or the default's source may have changed since
  // the answer. A null engine is refused by the check.
  TemplateURL* site_engine =
      FindSiteSearchEngine(template_url_service_, host_);
  if (CanSetDefaultSearchProvider(site_engine, /*count_ask=*/false)) {
    template_url_service_->SetUserSelectedDefaultSearchProvider(
        site_engine, search_engines::ChoiceMadeLocation::kOther);
  }
}

void PelvaSearchDefaultNullHost::GetCanSetDefaultSearchProvider(
    GetCanSetDefaultSearchProviderCallback callback) {
  // Answers without touching the preferences, so such a page's asks do not count against the
  // profile's limits.
  std::move(callback).Run(false);
}

}  // namespace pelva_search
