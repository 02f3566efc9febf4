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
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PELVA_PALISAR_CORE_COMMON_PELVA_PALISAR_MOJOM_H_
#define COMPONENTS_PELVA_PALISAR_CORE_COMMON_PELVA_PALISAR_MOJOM_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "mojo/public/cpp/bindings/message.h"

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

}  // namespace pelva_palisar::mojom

#endif  // COMPONENTS_PELVA_PALISAR_CORE_COMMON_PELVA_PALISAR_MOJOM_H_
