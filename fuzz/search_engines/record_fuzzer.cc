// Stored private-window engine records (a synced dictionary, so anything)
// through the record parser and the re-creation of an engine that left the
// list: a record that is not a usable engine is never added, and the choice
// then names the default private engine.

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string>
#include <string_view>

#include "base/check.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/test/task_environment.h"
#include "browser/pelva_browser_hooks.h"
#include "browser/pelva_keyed_service_factories.h"
#include "browser/search_engines/pref_names.h"
#include "browser/search_engines/search_engine_provider_service_factory.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data_util.h"
#include "components/search_engines/template_url_service.h"

namespace {

constexpr char kMissingGuid[] = "3c1d3a52-8f0e-4b6e-a1a4-5d0f2b9c7e11";

void CheckRoundTrip(const base::Value::Dict& dict) {
  std::unique_ptr<TemplateURLData> data = TemplateURLDataFromDictionary(dict);
  if (!data) {
    return;
  }
  CHECK(!data->keyword().empty());
  CHECK(!data->url().empty());
  const base::Value::Dict stored = TemplateURLDataToDictionary(*data);
  std::unique_ptr<TemplateURLData> again =
      TemplateURLDataFromDictionary(stored);
  CHECK(again);
  CHECK(TemplateURLDataToDictionary(*again) == stored);
}

void CheckRecreation(const base::Value::Dict& dict,
                     base::test::TaskEnvironment& env) {
  // No provider service: the keys are set as a stored file holds them, and
  // the reconciliation runs once, as at load.
  std::unique_ptr<TestingProfile> profile =
      TestingProfile::Builder()
          .AddTestingFactory(
              SearchEngineProviderServiceFactory::GetInstance(),
              base::BindRepeating(
                  [](content::BrowserContext*)
                      -> std::unique_ptr<KeyedService> { return nullptr; }))
          .Build();
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(profile.get());
  service->Load();
  env.RunUntilIdle();
  PrefService* prefs = profile->GetPrefs();
  prefs->SetString(kSyncedDefaultPrivateSearchProviderGUID, kMissingGuid);
  prefs->SetDict(kSyncedDefaultPrivateSearchProviderData, dict.Clone());
  const size_t engines = service->GetTemplateURLs().size();
  UpdateDefaultPrivateSearchProvider(profile.get());

  const std::string& guid =
      prefs->GetString(kSyncedDefaultPrivateSearchProviderGUID);
  if (const TemplateURL* url = service->GetTemplateURLForGUID(kMissingGuid)) {
    // Added back, and only a usable engine.
    CHECK_EQ(guid, kMissingGuid);
    CHECK_EQ(service->GetTemplateURLs().size(), engines + 1);
    CHECK(!url->keyword().empty());
    CHECK(url->SupportsReplacement());
    CHECK_NE(url->id(), kInvalidTemplateURLID);
  } else {
    CHECK_EQ(service->GetTemplateURLs().size(), engines);
    CHECK(service->GetTemplateURLForGUID(guid));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static base::test::TaskEnvironment* env = [] {
    logging::SetMinLogLevel(logging::LOGGING_FATAL);
    InstallPelvaBrowserHooks();
    RegisterPelvaKeyedServiceFactories();
    return new base::test::TaskEnvironment();
  }();
  std::optional<base::Value> value = base::JSONReader::Read(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!value || !value->is_dict()) {
    return 0;
  }
  CheckRoundTrip(value->GetDict());
  CheckRecreation(value->GetDict(), *env);
  return 0;
}
