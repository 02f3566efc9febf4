/*
 * Decides saving from the client's off-the-record flag alone, and filling from an optional
 * condition shared by all clients. The two are independent: an off-the-record tab may be filled
 * while saving stays off.
 */
#include "chrome/browser/password_manager/chrome_password_manager_client.h"

namespace {

// Read at each query, so a change also applies to clients already made.
ChromePasswordManagerClient::FillingCondition g_embedder_condition = nullptr;

}  // namespace

ChromePasswordManagerClient::ChromePasswordManagerClient(PrefService* prefs,
                                                         bool is_off_the_record)
    : prefs_(prefs), is_off_the_record_(is_off_the_record) {}

ChromePasswordManagerClient::~ChromePasswordManagerClient() = default;

// static
void ChromePasswordManagerClient::SetEmbedderFillingCondition(
    FillingCondition condition) {
  g_embedder_condition = condition;
}

bool ChromePasswordManagerClient::IsSavingAndFillingEnabled() const {
  return !is_off_the_record_;
}

bool ChromePasswordManagerClient::IsFillingEnabled() const {
  // The platform fills in every profile; the embedder's condition follows.
  return !g_embedder_condition ||
         g_embedder_condition(prefs_, is_off_the_record_);
}
