// The module "pelva_palisar.mojom" as the interface compiler would emit it.
//
// The enumerations that the Palisar panel and the per-tab Palisar data share:
// the panel's modes, values 0 to 2 on the wire.
//
// The two channel-associated interfaces of a renderer frame, ordinals by
// declaration, no replies. Every message is a 16-byte parameter block:
//
//   offset 0  header {size 16, version 0}
//          8  PelvaPalisarHost (both methods): pointer to the UTF-16 text
//             PelvaPalisar.SetScriptsAllowedOnce: pointer to an array of
//               string pointers (may be empty, no string null)
//             PelvaPalisar.SetReduceLanguage: bit 0 of the byte, 7 bytes pad
//
// A receiving stub takes only its interface's ordinals and a block that
// validates; anything else is refused before the implementation runs, which
// closes the pipe.
//
// Then the panel page's records and its four interfaces (replies travel as
// messages of their own, matched to the call by request id).
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PELVA_PALISAR_CORE_COMMON_PELVA_PALISAR_MOJOM_H_
#define COMPONENTS_PELVA_PALISAR_CORE_COMMON_PELVA_PALISAR_MOJOM_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/message.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "url/gurl.h"

namespace pelva_palisar::mojom {

enum class AdBlockMode : int32_t {
  AGGRESSIVE = 0,
  STANDARD = 1,
  ALLOW = 2,
  kMaxValue = ALLOW,
};

enum class FingerprintMode : int32_t {
  STRICT = 0,
  STANDARD = 1,
  ALLOW = 2,
  kMaxValue = ALLOW,
};

enum class CookieBlockMode : int32_t {
  CROSS_SITE_BLOCKED = 0,
  BLOCKED = 1,
  ALLOW = 2,
  kMaxValue = ALLOW,
};

enum class HttpsUpgradeMode : int32_t {
  STRICT = 0,
  STANDARD = 1,
  DISABLED = 2,
  kMaxValue = DISABLED,
};

// Renderer frame to browser: scripts the frame's script gate blocked or let
// run because they were allowed once.
class PelvaPalisarHost {
 public:
  static constexpr char Name_[] = "pelva_palisar.mojom.PelvaPalisarHost";
  static constexpr uint32_t kOnJavaScriptBlockedOrdinal = 0;
  static constexpr uint32_t kOnJavaScriptAllowedOnceOrdinal = 1;
  class Proxy_;
  class Stub_;

  virtual ~PelvaPalisarHost() = default;
  // `details`: the script's URL text.
  virtual void OnJavaScriptBlocked(const std::u16string& details) = 0;
  virtual void OnJavaScriptAllowedOnce(const std::u16string& details) = 0;
};

class PelvaPalisarHost::Proxy_ : public PelvaPalisarHost {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void OnJavaScriptBlocked(const std::u16string& details) override;
  void OnJavaScriptAllowedOnce(const std::u16string& details) override;

 private:
  mojo::MessageReceiver* const sender_;
};

class PelvaPalisarHost::Stub_ {
 public:
  // False, without calling `impl`, for a message that does not validate.
  static bool Accept(PelvaPalisarHost* impl, mojo::Message* message);
};

// Browser to renderer frame: the frame's Palisar settings.
class PelvaPalisar {
 public:
  static constexpr char Name_[] = "pelva_palisar.mojom.PelvaPalisar";
  static constexpr uint32_t kSetScriptsAllowedOnceOrdinal = 0;
  static constexpr uint32_t kSetReduceLanguageOrdinal = 1;
  class Proxy_;
  class Stub_;

  virtual ~PelvaPalisar() = default;
  // Replaces the frame's script sources allowed once (origin or URL texts);
  // an empty list clears them.
  virtual void SetScriptsAllowedOnce(
      const std::vector<std::string>& origins) = 0;
  virtual void SetReduceLanguage(bool enabled) = 0;
};

class PelvaPalisar::Proxy_ : public PelvaPalisar {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void SetScriptsAllowedOnce(const std::vector<std::string>& origins) override;
  void SetReduceLanguage(bool enabled) override;

 private:
  mojo::MessageReceiver* const sender_;
};

class PelvaPalisar::Stub_ {
 public:
  // False, without calling `impl`, for a message that does not validate.
  static bool Accept(PelvaPalisar* impl, mojo::Message* message);
};

// The validators of the messages each side receives: true when the ordinal
// is one of the interface's and its block is well formed. The browser's is
// the one that sees renderer input.
bool ValidatePelvaPalisarHostMessage(const mojo::Message& message);
bool ValidatePelvaPalisarMessage(const mojo::Message& message);

// The panel's records and interfaces, between the Palisar panel page and
// the browser. Ordinals follow the declarations; every method's message, and
// every reply, has its own reader, which is its validator: a null where a
// value is required, a missing handle, a mode outside 0-2 or a malformed
// array or string refuses the message before the implementation runs.
//
// Layouts (offsets within each struct, header at 0):
//
//   SiteBlockInfo (72)  8 host*  16 total_blocked_count  20 bit 0 enabled,
//                       bit 1 managed  24 favicon_url*  32 blocked_ads*
//                       40 upgraded_to_https*  48 blocked_scripts*
//                       56 scripts_allowed_once*  64 blocked_fingerprinting*
//   SiteSettings (32)   8 ad_block_mode  12 fingerprint_mode
//                       16 cookie_block_mode  20 https_upgrade_mode
//                       24 bit 0 scripts_blocked, bit 1 forget_first_party
//   PanelOrigin (16)    8 x  12 y
//
// A URL is its spec as a string; an invalid one, or one longer than
// url::kMaxURLChars, is sent empty, and a reader refuses either.

struct SiteBlockInfo {
  SiteBlockInfo();
  SiteBlockInfo(const SiteBlockInfo&);
  SiteBlockInfo& operator=(const SiteBlockInfo&);
  ~SiteBlockInfo();
  std::unique_ptr<SiteBlockInfo> Clone() const;
  bool operator==(const SiteBlockInfo&) const = default;

  std::string host;
  int32_t total_blocked_count = 0;
  bool palisar_enabled = false;
  bool palisar_managed = false;
  GURL favicon_url;
  std::vector<GURL> blocked_ads;
  std::vector<GURL> upgraded_to_https;
  std::vector<GURL> blocked_scripts;
  std::vector<GURL> scripts_allowed_once;
  std::vector<GURL> blocked_fingerprinting;
};
using SiteBlockInfoPtr = std::unique_ptr<SiteBlockInfo>;

struct SiteSettings {
  std::unique_ptr<SiteSettings> Clone() const {
    return std::make_unique<SiteSettings>(*this);
  }
  bool operator==(const SiteSettings&) const = default;

  AdBlockMode ad_block_mode = AdBlockMode::AGGRESSIVE;
  FingerprintMode fingerprint_mode = FingerprintMode::STRICT;
  CookieBlockMode cookie_block_mode = CookieBlockMode::CROSS_SITE_BLOCKED;
  HttpsUpgradeMode https_upgrade_mode = HttpsUpgradeMode::STRICT;
  bool scripts_blocked = false;
  bool forget_first_party_storage = false;
};
using SiteSettingsPtr = std::unique_ptr<SiteSettings>;

struct PanelOrigin {
  bool operator==(const PanelOrigin&) const = default;
  int32_t x = 0;
  int32_t y = 0;
};
using PanelOriginPtr = std::unique_ptr<PanelOrigin>;

inline constexpr uint32_t kSiteBlockInfoSize = 72;
inline constexpr uint32_t kSiteSettingsSize = 32;
inline constexpr uint32_t kPanelOriginSize = 16;

class PanelHandler;
class DataHandler;
class UIHandler;

// Panel page to browser: the page's first call.
class PanelHandlerFactory {
 public:
  static constexpr char Name_[] = "pelva_palisar.mojom.PanelHandlerFactory";
  enum Ordinal : uint32_t { kCreatePanelHandler = 0 };
  class Proxy_;
  class Stub_;

  virtual ~PanelHandlerFactory() = default;
  virtual void CreatePanelHandler(
      mojo::PendingReceiver<PanelHandler> panel_handler,
      mojo::PendingReceiver<DataHandler> data_handler) = 0;
};

class PanelHandler {
 public:
  static constexpr char Name_[] = "pelva_palisar.mojom.PanelHandler";
  enum Ordinal : uint32_t {
    kShowUI = 0,
    kCloseUI = 1,
    kGetPanelOrigin = 2,
    kSetAdvancedViewEnabled = 3,
    kGetAdvancedViewEnabled = 4,
  };
  class Proxy_;
  class Stub_;
  using GetPanelOriginCallback = base::OnceCallback<void(PanelOriginPtr)>;
  using GetAdvancedViewEnabledCallback = base::OnceCallback<void(bool)>;

  virtual ~PanelHandler() = default;
  virtual void ShowUI() = 0;
  virtual void CloseUI() = 0;
  virtual void GetPanelOrigin(GetPanelOriginCallback callback) = 0;
  virtual void SetAdvancedViewEnabled(bool is_enabled) = 0;
  virtual void GetAdvancedViewEnabled(
      GetAdvancedViewEnabledCallback callback) = 0;
};

class DataHandler {
 public:
  static constexpr char Name_[] = "pelva_palisar.mojom.DataHandler";
  enum Ordinal : uint32_t {
    kSetUIHandler = 0,
    kGetSiteBlockInfo = 1,
    kGetSiteSettings = 2,
    kSetAdBlockMode = 3,
    kSetFingerprintMode = 4,
    kSetCookieBlockMode = 5,
    kSetHttpsUpgradeMode = 6,
    kSetIsNoScriptsEnabled = 7,
    kSetPelvaPalisarEnabled = 8,
    kSetForgetFirstPartyStorageEnabled = 9,
    kOpenReportSitePage = 10,
    kRefreshFavicon = 11,
    kAllowScriptsOnce = 12,
    kBlockScriptsAllowedOnce = 13,
  };
  class Proxy_;
  class Stub_;
  using GetSiteBlockInfoCallback = base::OnceCallback<void(SiteBlockInfoPtr)>;
  using GetSiteSettingsCallback = base::OnceCallback<void(SiteSettingsPtr)>;

  virtual ~DataHandler() = default;
  virtual void SetUIHandler(mojo::PendingRemote<UIHandler> ui_handler) = 0;
  virtual void GetSiteBlockInfo(GetSiteBlockInfoCallback callback) = 0;
  virtual void GetSiteSettings(GetSiteSettingsCallback callback) = 0;
  virtual void SetAdBlockMode(AdBlockMode mode) = 0;
  virtual void SetFingerprintMode(FingerprintMode mode) = 0;
  virtual void SetCookieBlockMode(CookieBlockMode mode) = 0;
  virtual void SetHttpsUpgradeMode(HttpsUpgradeMode mode) = 0;
  virtual void SetIsNoScriptsEnabled(bool is_enabled) = 0;
  virtual void SetPelvaPalisarEnabled(bool is_enabled) = 0;
  virtual void SetForgetFirstPartyStorageEnabled(bool is_enabled) = 0;
  virtual void OpenReportSitePage() = 0;
  virtual void RefreshFavicon() = 0;
  virtual void AllowScriptsOnce(const std::vector<std::string>& origins) = 0;
  virtual void BlockScriptsAllowedOnce(
      const std::vector<std::string>& origins) = 0;
};

// Browser to panel page.
class UIHandler {
 public:
  static constexpr char Name_[] = "pelva_palisar.mojom.UIHandler";
  enum Ordinal : uint32_t { kOnSiteBlockInfoUpdated = 0 };
  class Proxy_;
  class Stub_;

  virtual ~UIHandler() = default;
  virtual void OnSiteBlockInfoUpdated(SiteBlockInfoPtr info) = 0;
};

// Proxies: `sender` outlives each.

class PanelHandlerFactory::Proxy_ : public PanelHandlerFactory {
 public:
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void CreatePanelHandler(
      mojo::PendingReceiver<PanelHandler> panel_handler,
      mojo::PendingReceiver<DataHandler> data_handler) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

class PanelHandler::Proxy_ : public PanelHandler {
 public:
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void ShowUI() override;
  void CloseUI() override;
  void GetPanelOrigin(GetPanelOriginCallback callback) override;
  void SetAdvancedViewEnabled(bool is_enabled) override;
  void GetAdvancedViewEnabled(GetAdvancedViewEnabledCallback callback) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

class DataHandler::Proxy_ : public DataHandler {
 public:
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void SetUIHandler(mojo::PendingRemote<UIHandler> ui_handler) override;
  void GetSiteBlockInfo(GetSiteBlockInfoCallback callback) override;
  void GetSiteSettings(GetSiteSettingsCallback callback) override;
  void SetAdBlockMode(AdBlockMode mode) override;
  void SetFingerprintMode(FingerprintMode mode) override;
  void SetCookieBlockMode(CookieBlockMode mode) override;
  void SetHttpsUpgradeMode(HttpsUpgradeMode mode) override;
  void SetIsNoScriptsEnabled(bool is_enabled) override;
  void SetPelvaPalisarEnabled(bool is_enabled) override;
  void SetForgetFirstPartyStorageEnabled(bool is_enabled) override;
  void OpenReportSitePage() override;
  void RefreshFavicon() override;
  void AllowScriptsOnce(const std::vector<std::string>& origins) override;
  void BlockScriptsAllowedOnce(
      const std::vector<std::string>& origins) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

class UIHandler::Proxy_ : public UIHandler {
 public:
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void OnSiteBlockInfoUpdated(SiteBlockInfoPtr info) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

// Stubs: false refuses the message (the implementation is not called).
// Accept takes the calls without a reply, AcceptWithResponder those with.

class PanelHandlerFactory::Stub_ {
 public:
  static bool Accept(PanelHandlerFactory* impl, mojo::Message* message);
};

class PanelHandler::Stub_ {
 public:
  static bool Accept(PanelHandler* impl, mojo::Message* message);
  static bool AcceptWithResponder(
      PanelHandler* impl,
      mojo::Message* message,
      std::unique_ptr<mojo::MessageReceiver> responder);
};

class DataHandler::Stub_ {
 public:
  static bool Accept(DataHandler* impl, mojo::Message* message);
  static bool AcceptWithResponder(
      DataHandler* impl,
      mojo::Message* message,
      std::unique_ptr<mojo::MessageReceiver> responder);
};

class UIHandler::Stub_ {
 public:
  static bool Accept(UIHandler* impl, mojo::Message* message);
};

}  // namespace pelva_palisar::mojom

#endif  // COMPONENTS_PELVA_PALISAR_CORE_COMMON_PELVA_PALISAR_MOJOM_H_
