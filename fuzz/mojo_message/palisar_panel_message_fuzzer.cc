// What a Palisar panel page or a renderer frame sends the browser, as the
// browser's validators take it. Byte 0 picks the interface (low two bits:
// the panel's three, then the frame's PelvaPalisarHost; with bit 3 set, the
// frame's DRM notice and geolocation report instead) and whether the call
// comes with a responder (bit 2); byte 1 how many live pipe ends ride along
// (0 to 3); byte 2 the ordinal; the rest is the parameter block. A message
// is either refused or reaches the implementation whole, with every mode
// inside its enumeration.

#include <stddef.h>
#include <stdint.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "components/pelva_drm/common/pelva_drm.mojom.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "components/permissions/common/pelva_geolocation_permission.mojom.h"

namespace {

using namespace pelva_palisar::mojom;  // NOLINT

template <typename Mode>
void CheckMode(Mode mode) {
  if (static_cast<int32_t>(mode) < 0 || mode > Mode::kMaxValue) {
    std::abort();
  }
}

class Sink : public PanelHandlerFactory,
             public PanelHandler,
             public DataHandler {
 public:
  void CreatePanelHandler(mojo::PendingReceiver<PanelHandler> panel,
                          mojo::PendingReceiver<DataHandler> data) override {
    if (!panel.is_valid() || !data.is_valid()) {
      std::abort();
    }
  }
  void ShowUI() override {}
  void CloseUI() override {}
  void GetPanelOrigin(GetPanelOriginCallback callback) override {
    std::move(callback).Run(std::make_unique<PanelOrigin>());
  }
  void SetAdvancedViewEnabled(bool) override {}
  void GetAdvancedViewEnabled(GetAdvancedViewEnabledCallback cb) override {
    std::move(cb).Run(true);
  }
  void SetUIHandler(mojo::PendingRemote<UIHandler> ui_handler) override {
    if (!ui_handler.is_valid()) {
      std::abort();
    }
  }
  void GetSiteBlockInfo(GetSiteBlockInfoCallback callback) override {
    std::move(callback).Run(std::make_unique<SiteBlockInfo>());
  }
  void GetSiteSettings(GetSiteSettingsCallback callback) override {
    std::move(callback).Run(std::make_unique<SiteSettings>());
  }
  void SetAdBlockMode(AdBlockMode mode) override { CheckMode(mode); }
  void SetFingerprintMode(FingerprintMode mode) override { CheckMode(mode); }
  void SetCookieBlockMode(CookieBlockMode mode) override { CheckMode(mode); }
  void SetHttpsUpgradeMode(HttpsUpgradeMode mode) override { CheckMode(mode); }
  void SetIsNoScriptsEnabled(bool) override {}
  void SetPelvaPalisarEnabled(bool) override {}
  void SetForgetFirstPartyStorageEnabled(bool) override {}
  void OpenReportSitePage() override {}
  void RefreshFavicon() override {}
  void AllowScriptsOnce(const std::vector<std::string>& origins) override {
    Touch(origins);
  }
  void BlockScriptsAllowedOnce(
      const std::vector<std::string>& origins) override {
    Touch(origins);
  }

 private:
  void Touch(const std::vector<std::string>& items) {
    for (const std::string& item : items) {
      for (char c : item) {
        sum_ += static_cast<unsigned char>(c);
      }
    }
  }
  size_t sum_ = 0;
};

class GeolocationSink : public geolocation::mojom::PelvaGeolocationPermission {
 public:
  void SetHighAccuracyWanted(bool) override {}
};

class NullResponder : public mojo::MessageReceiver {
 public:
  bool Accept(mojo::Message*) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) {
    return 0;
  }
  std::vector<mojo::internal::PipeEndpoint> handles;
  std::vector<mojo::internal::PipeEndpoint> peers;
  for (int i = 0; i < data[1] % 4; ++i) {
    auto [end, peer] = mojo::internal::PipeEndpoint::CreatePair();
    handles.push_back(std::move(end));
    peers.push_back(std::move(peer));
  }
  mojo::Message message(data[2], std::vector<uint8_t>(data + 3, data + size),
                        std::move(handles));
  const bool with_responder = data[0] & 4;
  Sink sink;
  // Bit 3 adds four more cases; seeds without it keep their meaning.
  switch ((data[0] & 3) | ((data[0] >> 1) & 4)) {
    case 0:
      (void)PanelHandlerFactory::Stub_::Accept(&sink, &message);
      break;
    case 1:
      (void)(with_responder ? PanelHandler::Stub_::AcceptWithResponder(
                                  &sink, &message,
                                  std::make_unique<NullResponder>())
                            : PanelHandler::Stub_::Accept(&sink, &message));
      break;
    case 2:
      (void)(with_responder ? DataHandler::Stub_::AcceptWithResponder(
                                  &sink, &message,
                                  std::make_unique<NullResponder>())
                            : DataHandler::Stub_::Accept(&sink, &message));
      break;
    case 3:
      (void)pelva_palisar::mojom::ValidatePelvaPalisarHostMessage(message);
      break;
    case 4: {
      // The notice has one fixed name, wider than byte 2: only its block
      // varies.
      mojo::Message notice(
          pelva_drm::mojom::PelvaDRM::kNotifyWidevineRequestName,
          std::vector<uint8_t>(data + 3, data + size),
          std::vector<mojo::internal::PipeEndpoint>());
      (void)pelva_drm::mojom::ValidateNotifyWidevineRequest(notice);
      break;
    }
    case 5: {
      GeolocationSink geolocation;
      (void)geolocation::mojom::PelvaGeolocationPermission::Stub_::Accept(
          &geolocation, &message);
      break;
    }
    default:
      break;
  }
  return 0;
}
