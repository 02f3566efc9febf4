// What a renderer or a stored profile can hand the search pages' browser
// side: fallback fetch arguments keep the request on the endpoint's host
// and path with headers free of line breaks, and any stored ask list loads,
// counts and saves as dictionaries of numbers.

#include <fuzzer/FuzzedDataProvider.h>
#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/check.h"
#include "base/functional/callback_helpers.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/test/simple_test_clock.h"
#include "base/test/task_environment.h"
#include "components/constants/pref_names.h"
#include "components/pelva_search/browser/pelva_search_default_host.h"
#include "components/pelva_search/browser/pelva_search_fallback_host.h"
#include "components/prefs/testing_pref_service.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace {

// Records the requests and answers none of them with a body.
class RecordingFactory : public network::SharedURLLoaderFactory {
 public:
  // The lock is shared with TakeRequests, so a fetch made on another thread cannot race with the
  // list being taken. The request is copied, since the caller keeps ownership of the fetch.
  FetchResult FetchBlocking(const Fetch& fetch) override {
    std::lock_guard<std::mutex> hold(lock_);
    requests_.push_back(fetch.request);
    FetchResult result;
    result.net_error = -2;
    return result;
  }
  // Moves the list out instead of copying it, so call it once, after the fetches are done.
  std::vector<network::ResourceRequest> TakeRequests() {
    std::lock_guard<std::mutex> hold(lock_);
    return std::move(requests_);
  }

 private:
  // Private because the object is reference counted: the last reference deletes it, never a
  // caller.
  ~RecordingFactory() override = default;
  std::mutex lock_;
  std::vector<network::ResourceRequest> requests_;
};

bool IsCleanHeaderText(std::string_view text) {
  // The explicit length 3 keeps the NUL in the set. Built from the bare literal, the view would
  // end before it and look for CR and LF alone.
  return text.find_first_of(std::string_view("\r\n\0", 3)) ==
         std::string_view::npos;
}

void CheckFallback(FuzzedDataProvider& provider,
                   base::test::TaskEnvironment& env) {
  // The order of these reads decides which input bytes become which argument, so changing it gives
  // saved inputs a different meaning.
  const std::string query = provider.ConsumeRandomLengthString(256);
  const std::string language = provider.ConsumeRandomLengthString(32);
  const std::string country = provider.ConsumeRandomLengthString(32);
  const std::string geo = provider.ConsumeRandomLengthString(64);
  const bool safe_search = provider.ConsumeBool();
  const int32_t page_index = provider.ConsumeIntegral<int32_t>();

  auto factory = base::MakeRefCounted<RecordingFactory>();
  {
    pelva_search::PelvaSearchFallbackHost host(factory);
    host.FetchBackupResults(query, language, country, geo, safe_search,
                            page_index, base::DoNothing());
    // Runs posted work while the host still exists. The host is then destroyed before the requests
    // are examined, and the local reference keeps the factory alive past it.
    env.RunUntilIdle();
  }
  const GURL endpoint = pelva_search::GetFallbackSearchEndpoint();
  const std::vector<network::ResourceRequest> requests =
      factory->TakeRequests();
  CHECK_LE(requests.size(), 1u);
  // Only the geo text can stop the request: "a\nb" must give none, "a" exactly one. Line breaks in
  // the query, language or country must not stop it, yet must not show up in a header either.
  CHECK_EQ(requests.empty(), !IsCleanHeaderText(geo));
  for (const network::ResourceRequest& request : requests) {
    CHECK(request.url.is_valid());
    CHECK(request.url.SchemeIs("https"));
    CHECK_EQ(request.url.host(), endpoint.host());
    CHECK_EQ(request.url.EffectiveIntPort(), endpoint.EffectiveIntPort());
    // The path is compared with a literal, while host and port come from the endpoint, so a change
    // of the endpoint's path has to be made here too.
    CHECK_EQ(request.url.path(), "/search");
    CHECK(!request.url.has_ref());
    for (const auto& [name, value] : request.headers.GetHeaderVector()) {
      CHECK(IsCleanHeaderText(name));
      CHECK(IsCleanHeaderText(value));
    }
  }
}

void CheckStoredAsks(std::string_view json) {
  std::optional<base::Value> value = base::JSONReader::Read(json);
  if (!value || !value->is_list()) {
    return;
  }
  TestingPrefServiceSimple prefs;
  prefs.registry()->RegisterListPref(kDailyAsked);
  prefs.SetList(kDailyAsked, std::move(value->GetList()));
  base::SimpleTestClock clock;
  // A fixed time makes a given input behave the same on each run.
  clock.SetNow(base::Time::FromSecondsSinceUnixEpoch(1'700'000'000));
  {
    pelva_search::DailyAskStorage storage(&prefs, &clock);
    (void)storage.GetCount();
    // Guarantees an entry to check even when the stored list was empty: "[]" must end as one
    // dictionary whose value is 1.
    storage.Add(1);
  }
  const base::Value::List& saved = prefs.GetList(kDailyAsked);
  CHECK(!saved.empty());
  for (const base::Value& entry : saved) {
    CHECK(entry.is_dict());
    // FindDouble also accepts integers, so whole numbers pass.
    CHECK(entry.GetDict().FindDouble("day"));
    CHECK(entry.GetDict().FindDouble("value"));
  }
  // The new ask must stand first with its own value, not added to a stored one. The dereference
  // relies on the loop above having found "value".
  CHECK_EQ(*saved.front().GetDict().FindDouble("value"), 1.0);
  // What was saved loads again whole.
  pelva_search::DailyAskStorage again(&prefs, &clock);
  (void)again.GetCount();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Created once and never deleted, so it serves all inputs of the process. Fatal messages still
  // print, so a failed CHECK stays visible.
  static base::test::TaskEnvironment* env = [] {
    logging::SetMinLogLevel(logging::LOGGING_FATAL);
    return new base::test::TaskEnvironment();
  }();
  FuzzedDataProvider provider(data, size);
  // The provider takes this bool from the last byte, which leaves the JSON readable from the
  // start: "[]" followed by "0" (0x30, even) passes "[]" to CheckStoredAsks. Empty input gives
  // false and an empty string, which does not parse.
  if (provider.ConsumeBool()) {
    CheckFallback(provider, *env);
  } else {
    CheckStoredAsks(provider.ConsumeRemainingBytesAsString());
  }
  return 0;
}
