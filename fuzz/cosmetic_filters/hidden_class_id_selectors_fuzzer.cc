// Arbitrary input of a renderer's class and id request: the reply is a
// dictionary, empty unless the input is a JSON object, and then with both
// selector lists.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/check.h"
#include "base/files/file_path.h"
#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "components/cosmetic_filters/browser/cosmetic_filters_resources.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/prefs/testing_pref_service.h"

namespace {

// One service for the run, with rules for common class and id names.
struct Environment {
  // Builds an ad-block service over in-memory preferences once, then sends every input to the same
  // selector lookup. Each request is posted to the service's own task runner, and the reply comes
  // back through a callback into a local of the entry point. Draining the task environment is what
  // makes the posted work finish, both after the service is built and after each request. A
  // separate parse of the input then decides which reply is right.
  Environment() {
    RegisterPrefsForAdBlockService(local_state.registry());
    local_state.SetString(kAdBlockCustomFilters,
                          "##.ad\n###banner\n##.a.b\n##div.ad > span\n"
                          "example.com##.x\n#@#.ad");
    service = std::make_unique<pelva_palisar::AdBlockService>(
        &local_state, "en-US", nullptr,
        base::ThreadPool::CreateSequencedTaskRunner({base::MayBlock()}),
        pelva_palisar::AdBlockSubscriptionDownloadManager::
            DownloadManagerGetter(),
        base::FilePath());
    task_environment.RunUntilIdle();
    impl = std::make_unique<cosmetic_filters::CosmeticFiltersResourcesImpl>(
        service.get());
  }

  // Order matters: the task environment must exist before the service posts work, and the service
  // holds a pointer to the preferences. Destruction in reverse order drops impl before the service
  // it points to.
  base::test::TaskEnvironment task_environment;
  TestingPrefServiceSimple local_state;
  std::unique_ptr<pelva_palisar::AdBlockService> service;
  std::unique_ptr<cosmetic_filters::CosmeticFiltersResourcesImpl> impl;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The environment is never deleted, so rules are loaded once and no teardown runs at exit.
  static Environment* const environment = new Environment();
  const std::string input(reinterpret_cast<const char*>(data), size);
  // The posted task writes here through a raw pointer, so the queue must be drained before this
  // function returns.
  std::optional<base::Value::Dict> reply;
  // The implementation runs where the engines live.
  environment->service->GetTaskRunner()->PostTask(
      FROM_HERE,
      base::BindOnce(
          [](cosmetic_filters::CosmeticFiltersResourcesImpl* impl,
             const std::string& input, std::optional<base::Value::Dict>* out) {
            impl->HiddenClassIdSelectors(
                input, {"#banner", ""},
                base::BindOnce(
                    [](std::optional<base::Value::Dict>* out,
                       base::Value::Dict result) { *out = std::move(result); },
                    out));
          },
          environment->impl.get(), input, &reply));
  environment->task_environment.RunUntilIdle();
  // An unset reply means the callback never ran, which differs from an empty dictionary.
  CHECK(reply);
  // Valid JSON is not enough: "[]" parses but is no dictionary, so its reply must be empty.
  const std::optional<base::Value> parsed = base::JSONReader::Read(input);
  if (parsed && parsed->is_dict()) {
    CHECK(reply->FindList("hide_selectors"));
    CHECK(reply->FindList("force_hide_selectors"));
  } else {
    CHECK(reply->empty());
  }
  return 0;
}
