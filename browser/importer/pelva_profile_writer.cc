/*
 * Builds an autofill card from the imported texts and hands it to the personal-data manager of the
 * writer's profile.
 */
#include "browser/importer/pelva_profile_writer.h"

#include "base/uuid.h"
#include "chrome/browser/profiles/profile.h"
#include "components/autofill/core/browser/data_model/credit_card.h"
#include "components/autofill/core/browser/personal_data_manager.h"

PelvaProfileWriter::PelvaProfileWriter(Profile* profile)
    : ProfileWriter(profile) {}

PelvaProfileWriter::~PelvaProfileWriter() = default;

void PelvaProfileWriter::AddImportedCreditCard(
    const std::u16string& name_on_card,
    const std::u16string& expiration_month,
    const std::u16string& expiration_year,
    const std::u16string& decrypted_card_number,
    const std::string& origin) {
  // The identifier is random, so importing the same card twice produces two different ones.
  autofill::CreditCard card(base::Uuid::GenerateRandomV4().AsLowercaseString());
  // Only an exact match with kSettingsOrigin sets the flag; any other origin, an empty one
  // included, gives false and its text is dropped.
  card.set_from_settings(origin == kSettingsOrigin);
  if (!name_on_card.empty()) {
    card.SetRawInfo(autofill::CREDIT_CARD_NAME_FULL, name_on_card);
  }
  if (!decrypted_card_number.empty()) {
    card.SetRawInfo(autofill::CREDIT_CARD_NUMBER, decrypted_card_number);
  }
  if (!expiration_month.empty()) {
    card.SetRawInfo(autofill::CREDIT_CARD_EXP_MONTH, expiration_month);
  }
  if (!expiration_year.empty()) {
    card.SetRawInfo(autofill::CREDIT_CARD_EXP_4_DIGIT_YEAR, expiration_year);
  }
  autofill::PersonalDataManager::GetForProfile(profile())->AddCreditCard(card);
}
