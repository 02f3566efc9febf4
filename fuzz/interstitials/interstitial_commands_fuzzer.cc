// Feeds page-script commands to both interstitials' command hooks and
// response-header values to the "Request-OTR" check. Each line of the input
// is one command, sent in order to a fresh page of each kind; the whole
// input is also read as a header value. Whatever a page or a server sends,
// nothing may crash, and only the listed commands may act.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/logging.h"
#include "base/memory/scoped_refptr.h"
#include "base/strings/string_split.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "chrome/test/base/testing_profile.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/pelva_palisar/browser/ad_block_custom_filters_provider.h"
#include "components/pelva_palisar/browser/domain_block_controller_client.h"
#include "components/pelva_palisar/browser/domain_block_page.h"
#include "components/request_otr/browser/request_otr_blocking_page.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/request_otr/browser/request_otr_controller_client.h"
#include "components/request_otr/browser/request_otr_navigation_throttle.h"
#include "content/public/browser/web_contents.h"
#include "net/http/http_response_headers.h"
#include "url/gurl.h"

namespace {

// Built once: a profile with its ephemeral storage service and one tab.
struct Environment {
  Environment() {
    logging::SetMinLogLevel(logging::LOGGING_FATAL);
    features.InitAndEnableFeature(request_otr::features::kPelvaRequestOTRTab);
    EphemeralStorageServiceFactory::GetInstance();
    profile = std::make_unique<TestingProfile>();
    contents = content::WebContents::Create(
        content::WebContents::CreateParams(profile.get()));
  }

  base::test::ScopedFeatureList features;
  base::test::TaskEnvironment task_environment;
  std::unique_ptr<TestingProfile> profile;
  std::unique_ptr<content::WebContents> contents;
  // No local state: exceptions are checked, then dropped.
  pelva_palisar::AdBlockCustomFiltersProvider custom_filters{nullptr};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Environment* env = new Environment();
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  request_otr::RequestOTRHeaderValueAsksOTR(input);
  std::string raw = "HTTP/1.1 200 OK";
  raw.push_back('\0');
  raw += "Request-OTR: ";
  raw += input;
  raw.append(2, '\0');
  auto headers = base::MakeRefCounted<net::HttpResponseHeaders>(raw);
  request_otr::ResponseAsksOTR(headers.get());

  const GURL url("https://fuzz.example/");
  content::WebContents* contents = env->contents.get();
  auto* ephemeral = EphemeralStorageServiceFactory::GetForContext(
      env->profile.get());
  {
    pelva_palisar::DomainBlockPage domain_block(
        contents, url,
        std::make_unique<pelva_palisar::DomainBlockControllerClient>(
            contents, url, &env->custom_filters, ephemeral, nullptr, "en-US"));
    request_otr::RequestOTRBlockingPage request_otr(
        contents, url,
        std::make_unique<request_otr::RequestOTRControllerClient>(
            contents, url, ephemeral, nullptr, "en-US"));
    for (std::string_view line : base::SplitStringPiece(
             input, "\n", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL)) {
      const std::string command(line);
      domain_block.CommandReceived(command);
      request_otr.CommandReceived(command);
    }
  }
  // Every task the commands posted runs before the next input.
  env->task_environment.RunUntilIdle();
  return 0;
}
