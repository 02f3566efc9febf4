// A profile's payment data. Cards are kept in memory only and never
// written anywhere: they are secrets, and nothing here needs them to
// outlive the process.
//
//   autofill::PersonalDataManager::GetForProfile(profile)->AddCreditCard(card);
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_AUTOFILL_CORE_BROWSER_PERSONAL_DATA_MANAGER_H_
#define STANDIN_COMPONENTS_AUTOFILL_CORE_BROWSER_PERSONAL_DATA_MANAGER_H_

#include <memory>
#include <vector>

#include "base/supports_user_data.h"
#include "components/autofill/core/browser/data_model/credit_card.h"

namespace autofill {

class PersonalDataManager : public base::SupportsUserData::Data {
 public:
  // The manager of `context`, made on first use and owned by it.
  static PersonalDataManager* GetForProfile(base::SupportsUserData* context) {
    static const char kKey = 0;
    auto* manager =
        static_cast<PersonalDataManager*>(context->GetUserData(&kKey));
    if (!manager) {
      auto owned = std::make_unique<PersonalDataManager>();
      manager = owned.get();
      context->SetUserData(&kKey, std::move(owned));
    }
    return manager;
  }

  void AddCreditCard(const CreditCard& card) { cards_.push_back(card); }
  const std::vector<CreditCard>& GetCreditCards() const { return cards_; }

 private:
  std::vector<CreditCard> cards_;
};

}  // namespace autofill

#endif  // STANDIN_COMPONENTS_AUTOFILL_CORE_BROWSER_PERSONAL_DATA_MANAGER_H_
