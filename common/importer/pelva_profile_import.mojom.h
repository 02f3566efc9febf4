// The interfaces "pelva.mojom.ProfileImport" (the profile-import service of
// the import utility, called by the browser's importer client) and
// "pelva.mojom.ProfileImportObserver" (the payment cards the service sends
// back), as the interface compiler would emit them. No method has a reply.
//
//   ProfileImport
//     0 StartImport           {40}: 8 source profile (pointer), 16 items
//                             uint16, 20 observer handle, 24 pelva observer
//                             handle, 32 localized strings (pointer to a map
//                             {24}: 8 uint32 keys, 16 string values)
//     1 StopImport            {8}
//     2 AcknowledgeItemEnded  {16}: 8 item uint32
//   ProfileImportObserver
//     0 OnCreditCardReady     {48}: 8 card holder name, 16 expiry month,
//                             24 expiry year, 32 card number (string16
//                             pointers), 40 origin (string pointer)
//
// Every field is required: a null pointer, an invalid handle, a map whose
// arrays differ in length or an item the enumeration does not know fails
// validation before the implementation is called, and closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef COMMON_IMPORTER_PELVA_PROFILE_IMPORT_MOJOM_H_
#define COMMON_IMPORTER_PELVA_PROFILE_IMPORT_MOJOM_H_

#include <stdint.h>

#include <string>

#include "base/containers/flat_map.h"
#include "chrome/common/importer/importer_data_types.h"
#include "chrome/common/importer/profile_import.mojom.h"
#include "mojo/public/cpp/bindings/message.h"
#include "mojo/public/cpp/bindings/pending_remote.h"

namespace pelva::mojom {

class ProfileImportObserver {
 public:
  static constexpr char Name_[] = "pelva.mojom.ProfileImportObserver";
  static constexpr uint32_t kOnCreditCardReadyOrdinal = 0;
  class Proxy_;
  class Stub_;

  virtual ~ProfileImportObserver() = default;
  virtual void OnCreditCardReady(const std::u16string& card_holder_name,
                                 const std::u16string& expiry_month,
                                 const std::u16string& expiry_year,
                                 const std::u16string& card_number,
                                 const std::string& origin) = 0;
};

class ProfileImport {
 public:
  static constexpr char Name_[] = "pelva.mojom.ProfileImport";
  static constexpr uint32_t kStartImportOrdinal = 0;
  static constexpr uint32_t kStopImportOrdinal = 1;
  static constexpr uint32_t kAcknowledgeItemEndedOrdinal = 2;
  class Proxy_;
  class Stub_;

  virtual ~ProfileImport() = default;
  virtual void StartImport(
      const importer::SourceProfile& source_profile,
      uint16_t items,
      const base::flat_map<uint32_t, std::string>& localized_strings,
      mojo::PendingRemote<chrome::mojom::ProfileImportObserver> observer,
      mojo::PendingRemote<ProfileImportObserver> pelva_observer) = 0;
  virtual void StopImport() = 0;
  virtual void AcknowledgeItemEnded(importer::ImportItem item) = 0;
};

class ProfileImportObserver::Proxy_ : public ProfileImportObserver {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void OnCreditCardReady(const std::u16string& card_holder_name,
                         const std::u16string& expiry_month,
                         const std::u16string& expiry_year,
                         const std::u16string& card_number,
                         const std::string& origin) override;

 private:
  mojo::MessageReceiver* const sender_;
};

class ProfileImportObserver::Stub_ {
 public:
  static bool Accept(ProfileImportObserver* impl, mojo::Message* message);
};

class ProfileImport::Proxy_ : public ProfileImport {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void StartImport(
      const importer::SourceProfile& source_profile,
      uint16_t items,
      const base::flat_map<uint32_t, std::string>& localized_strings,
      mojo::PendingRemote<chrome::mojom::ProfileImportObserver> observer,
      mojo::PendingRemote<ProfileImportObserver> pelva_observer) override;
  void StopImport() override;
  void AcknowledgeItemEnded(importer::ImportItem item) override;

 private:
  mojo::MessageReceiver* const sender_;
};

class ProfileImport::Stub_ {
 public:
  static bool Accept(ProfileImport* impl, mojo::Message* message);
};

}  // namespace pelva::mojom

#endif  // COMMON_IMPORTER_PELVA_PROFILE_IMPORT_MOJOM_H_
