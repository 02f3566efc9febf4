// Whether stored passwords may be filled in a profile's pages: in private
// (off-the-record) windows only while "pelva.autofill_private_windows" is
// true; regular windows ignore the key.
//
//   if (!IsPasswordFillingAllowedForProfile(prefs, off_the_record)) return
//   false;
//
// Threading: UI thread.

#ifndef BROWSER_PASSWORD_MANAGER_PELVA_PASSWORD_FILLING_H_
#define BROWSER_PASSWORD_MANAGER_PELVA_PASSWORD_FILLING_H_

class PrefService;

bool IsPasswordFillingAllowedForProfile(const PrefService* prefs,
                                        bool is_off_the_record);

#endif  // BROWSER_PASSWORD_MANAGER_PELVA_PASSWORD_FILLING_H_
