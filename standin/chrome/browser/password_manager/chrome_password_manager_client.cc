#include "chrome/browser/password_manager/chrome_password_manager_client.h"

#include "browser/password_manager/pelva_password_filling.h"

ChromePasswordManagerClient::ChromePasswordManagerClient(PrefService* prefs,
                                                         bool is_off_the_record)
    : prefs_(prefs), is_off_the_record_(is_off_the_record) {}

ChromePasswordManagerClient::~ChromePasswordManagerClient() = default;

bool ChromePasswordManagerClient::IsSavingAndFillingEnabled() const {
  return !is_off_the_record_;
}

bool ChromePasswordManagerClient::IsFillingEnabled() const {
  // The platform fills in every profile; the system's condition follows.
  return IsPasswordFillingAllowedForProfile(prefs_, is_off_the_record_);
}
