/*
 * Allows a regular profile before prefs is read; a private one follows the pref's stored or
 * default value.
 */
#include "browser/password_manager/pelva_password_filling.h"

#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

bool IsPasswordFillingAllowedForProfile(const PrefService* prefs,
                                        bool is_off_the_record) {
  return !is_off_the_record || prefs->GetBoolean(kPelvaAutofillPrivateWindows);
}
