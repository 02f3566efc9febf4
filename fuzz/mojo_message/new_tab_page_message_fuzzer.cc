// What a new tab page sends the browser, and what the browser's page end
// reads, through the interfaces' validators and stubs. Byte 0 picks the
// interface (low 3 bits: 0 the handler factory, 1 the page handler, 2 the
// page, 3 the private page handler, 4 the search box factory, 5 to 7 a
// reply to one of the three calls with one) and whether the call comes with a
// responder (bit 3); byte 1 the ordinal, as an index into the interface's
// table (past its end the raw value, so unknown ordinals come too); byte 2
// the number of pipe ends carried (0-3); the rest is the parameter block. A
// message is either refused or reaches its implementation whole, and each
// reply goes back through the writers.

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "components/omnibox/browser/searchbox.mojom.h"
#include "components/pelva_new_tab_ui/pelva_new_tab_page.mojom.h"
#include "components/pelva_private_new_tab_ui/common/pelva_private_new_tab.mojom.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"
#include "mojo/public/cpp/test_support/recording_receivers.h"

namespace {

namespace ntp = pelva_new_tab_page::mojom;
namespace private_ntp = pelva_private_new_tab::mojom;

// Answers with what it was given, so the reply writers see decoded values.
class Sink : public ntp::PageHandlerFactory,
             public ntp::PageHandler,
             public ntp::Page,
             public private_ntp::PageHandler,
             public searchbox::mojom::PageHandlerFactory {
 public:
  void CreatePageHandler(
      mojo::PendingRemote<ntp::Page> page,
      mojo::PendingReceiver<ntp::PageHandler> handler) override {}
  void CreatePageHandler(
      mojo::PendingRemote<searchbox::mojom::Page> page,
      mojo::PendingReceiver<searchbox::mojom::PageHandler> handler) override {}

  void OpenCustomImagePicker() override {}
  void SelectCustomImageBackground(const std::string& image_url) override {
    last_ = image_url;
  }
  void ListCustomImageBackgrounds(
      ListCustomImageBackgroundsCallback callback) override {
    std::vector<ntp::CustomImageBackgroundPtr> list;
    list.push_back(
        std::make_unique<ntp::CustomImageBackground>(GURL(last_), last_, true));
    std::move(callback).Run(std::move(list));
  }
  void DeleteCustomImageBackground(const std::string& image_url) override {
    last_ = image_url;
  }
  void SelectPelvaImageBackground(const std::string& image_url) override {
    last_ = image_url;
  }
  void SelectColorBackground(const std::string& color, bool random) override {
    last_ = color;
  }
  void ListSearchEngines(ListSearchEnginesCallback callback) override {
    auto entry = std::make_unique<ntp::SearchEngineEntry>();
    entry->name = last_;
    entry->favicon_url = GURL(last_);
    std::vector<ntp::SearchEngineEntryPtr> list;
    list.push_back(std::move(entry));
    std::move(callback).Run(std::move(list));
  }
  void SearchWithEngine(const std::string& host,
                        const std::string& query,
                        bool alt_key,
                        bool ctrl_key,
                        bool meta_key,
                        bool shift_key) override {
    last_ = host + query;
  }

  void OnBackgroundChanged(ntp::BackgroundChoicePtr background) override {
    if (background) {
      last_ = background->get_custom().color;
    }
  }
  void OnCustomImageBackgroundsChanged(
      std::vector<ntp::CustomImageBackgroundPtr> backgrounds) override {
    for (const ntp::CustomImageBackgroundPtr& background : backgrounds) {
      last_ += background->image_url.possibly_invalid_spec();
    }
  }

  void SetPrivateTabPage(
      mojo::PendingRemote<private_ntp::PrivateTabPage> page) override {}
  void SetDisclaimerDismissed(bool dismissed) override {
    dismissed_ = dismissed;
  }
  void GetDisclaimerDismissed(GetDisclaimerDismissedCallback callback) override {
    std::move(callback).Run(dismissed_);
  }
  void SearchWithDefaultEngine(const std::string& query,
                               bool open_in_new_tab) override {
    last_ = query;
  }

 private:
  std::string last_;
  bool dismissed_ = false;
};

class NullResponder : public mojo::MessageReceiver {
 public:
  bool Accept(mojo::Message*) override { return true; }
};

constexpr uint32_t kFactoryOrdinals[] = {
    ntp::PageHandlerFactory::kCreatePageHandler};
constexpr uint32_t kHandlerOrdinals[] = {
    ntp::PageHandler::kOpenCustomImagePicker,
    ntp::PageHandler::kSelectCustomImageBackground,
    ntp::PageHandler::kListCustomImageBackgrounds,
    ntp::PageHandler::kDeleteCustomImageBackground,
    ntp::PageHandler::kSelectPelvaImageBackground,
    ntp::PageHandler::kSelectColorBackground,
    ntp::PageHandler::kListSearchEngines,
    ntp::PageHandler::kSearchWithEngine};
constexpr uint32_t kPageOrdinals[] = {
    ntp::Page::kOnBackgroundChanged,
    ntp::Page::kOnCustomImageBackgroundsChanged};
constexpr uint32_t kPrivateOrdinals[] = {
    private_ntp::PageHandler::kSetPrivateTabPage,
    private_ntp::PageHandler::kSetDisclaimerDismissed,
    private_ntp::PageHandler::kGetDisclaimerDismissed,
    private_ntp::PageHandler::kSearchWithDefaultEngine};
constexpr uint32_t kSearchboxOrdinals[] = {
    searchbox::mojom::PageHandlerFactory::kCreatePageHandler};

template <size_t N>
uint32_t Ordinal(const uint32_t (&table)[N], uint8_t index) {
  return index < N ? table[index] : index;
}

template <typename Interface>
void Feed(Interface* impl, mojo::Message* message, bool with_responder) {
  if constexpr (requires {
                  Interface::Stub_::AcceptWithResponder(
                      impl, message, std::unique_ptr<mojo::MessageReceiver>());
                }) {
    if (with_responder) {
      (void)Interface::Stub_::AcceptWithResponder(
          impl, message, std::make_unique<NullResponder>());
      return;
    }
  }
  (void)Interface::Stub_::Accept(impl, message);
}

// One of the calls with a reply, its reply made of the message's block.
void FeedReply(uint8_t which, mojo::Message* reply) {
  // Keeps the responder the proxy's call gets, so the reply can be fed to it.
  mojo::test::RecordingSender sender(
      mojo::test::RecordingSender::RequestIds::kLeave);
  switch (which % 3) {
    case 0:
      ntp::PageHandler::Proxy_(&sender).ListCustomImageBackgrounds(
          base::BindOnce([](std::vector<ntp::CustomImageBackgroundPtr>) {}));
      break;
    case 1:
      ntp::PageHandler::Proxy_(&sender).ListSearchEngines(
          base::BindOnce([](std::vector<ntp::SearchEngineEntryPtr>) {}));
      break;
    case 2:
      private_ntp::PageHandler::Proxy_(&sender).GetDisclaimerDismissed(
          base::BindOnce([](bool) {}));
      break;
  }
  if (!sender.responders.empty()) {
    (void)sender.responders.front()->Accept(reply);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) {
    return 0;
  }
  std::vector<mojo::internal::PipeEndpoint> handles;
  std::vector<mojo::internal::PipeEndpoint> peers;
  for (int i = 0; i < data[2] % 4; ++i) {
    auto [end, peer] = mojo::internal::PipeEndpoint::CreatePair();
    handles.push_back(std::move(end));
    peers.push_back(std::move(peer));
  }
  const uint8_t index = data[1];
  const bool with_responder = data[0] & 8;
  std::vector<uint8_t> block(data + 3, data + size);
  Sink sink;
  switch (data[0] & 7) {
    case 0: {
      mojo::Message message(Ordinal(kFactoryOrdinals, index), std::move(block),
                            std::move(handles));
      Feed<ntp::PageHandlerFactory>(&sink, &message, with_responder);
      break;
    }
    case 1: {
      mojo::Message message(Ordinal(kHandlerOrdinals, index), std::move(block),
                            std::move(handles));
      Feed<ntp::PageHandler>(&sink, &message, with_responder);
      break;
    }
    case 2: {
      mojo::Message message(Ordinal(kPageOrdinals, index), std::move(block),
                            std::move(handles));
      Feed<ntp::Page>(&sink, &message, with_responder);
      break;
    }
    case 3: {
      mojo::Message message(Ordinal(kPrivateOrdinals, index), std::move(block),
                            std::move(handles));
      Feed<private_ntp::PageHandler>(&sink, &message, with_responder);
      break;
    }
    case 4: {
      mojo::Message message(Ordinal(kSearchboxOrdinals, index),
                            std::move(block), std::move(handles));
      Feed<searchbox::mojom::PageHandlerFactory>(&sink, &message,
                                                 with_responder);
      break;
    }
    default: {
      mojo::Message reply(0, std::move(block), std::move(handles));
      FeedReply(index, &reply);
      break;
    }
  }
  return 0;
}
