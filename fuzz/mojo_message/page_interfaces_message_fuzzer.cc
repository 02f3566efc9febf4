// What a renderer frame's cosmetic filtering or a search page sends the
// browser, as the browser's validators take it. Byte 0 picks the interface
// (0 the cosmetic resources, 1 the search default, 2 the search fallback)
// and whether the call comes with a responder (bit 2); byte 1 the message
// name (for the search interfaces, bit 0 picks one of their fixed names);
// the rest is the parameter block. A message is either refused or reaches
// the implementation whole, and its reply goes back through the writers.

#include <stddef.h>
#include <stdint.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "components/cosmetic_filters/common/cosmetic_filters.mojom.h"
#include "components/pelva_search/common/pelva_search_default.mojom.h"
#include "components/pelva_search/common/pelva_search_fallback.mojom.h"

namespace {

using cosmetic_filters::mojom::CosmeticFiltersResources;
using pelva_search::mojom::PelvaSearchDefault;
using pelva_search::mojom::PelvaSearchFallback;

// Answers with what it was given, so the reply writers see decoded values.
class Sink : public CosmeticFiltersResources,
             public PelvaSearchDefault,
             public PelvaSearchFallback {
 public:
  void HiddenClassIdSelectors(const std::string& input,
                              const std::vector<std::string>& exceptions,
                              HiddenClassIdSelectorsCallback callback) override {
    base::Value::Dict result;
    base::Value::List list;
    for (const std::string& exception : exceptions) {
      list.Append(exception);
    }
    result.Set(input, std::move(list));
    std::move(callback).Run(std::move(result));
  }
  void UrlCosmeticResources(const std::string& url,
                            bool aggressive_blocking,
                            UrlCosmeticResourcesCallback callback) override {
    std::move(callback).Run(base::Value(url));
  }
  void GetCanSetDefaultSearchProvider(
      GetCanSetDefaultSearchProviderCallback callback) override {
    std::move(callback).Run(true);
  }
  void SetIsDefaultSearchProvider() override {}
  void FetchBackupResults(const std::string& query,
                          const std::string& language,
                          const std::string& country,
                          const std::string& geo,
                          bool safe_search,
                          int32_t page_index,
                          FetchBackupResultsCallback callback) override {
    std::move(callback).Run(query + language + country + geo);
  }
};

class NullResponder : public mojo::MessageReceiver {
 public:
  bool Accept(mojo::Message*) override { return true; }
};

template <typename Interface>
void Feed(Interface* impl, mojo::Message* message, bool with_responder) {
  (void)(with_responder ? Interface::Stub_::AcceptWithResponder(
                              impl, message, std::make_unique<NullResponder>())
                        : Interface::Stub_::Accept(impl, message));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) {
    return 0;
  }
  const bool with_responder = data[0] & 4;
  const bool second = data[1] & 1;
  std::vector<uint8_t> payload(data + 2, data + size);
  Sink sink;
  switch (data[0] & 3) {
    case 0: {
      mojo::Message message(data[1], std::move(payload));
      Feed<CosmeticFiltersResources>(&sink, &message, with_responder);
      break;
    }
    case 1: {
      mojo::Message message(
          second ? PelvaSearchDefault::kSetIsDefaultSearchProviderName
                 : PelvaSearchDefault::kGetCanSetDefaultSearchProviderName,
          std::move(payload));
      Feed<PelvaSearchDefault>(&sink, &message, with_responder);
      break;
    }
    case 2: {
      mojo::Message message(
          second ? 0 : PelvaSearchFallback::kFetchBackupResultsName,
          std::move(payload));
      Feed<PelvaSearchFallback>(&sink, &message, with_responder);
      break;
    }
    default:
      break;
  }
  return 0;
}
