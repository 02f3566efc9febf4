// The platform's autofill preferences of a profile.

#ifndef STANDIN_COMPONENTS_AUTOFILL_CORE_COMMON_AUTOFILL_PREFS_H_
#define STANDIN_COMPONENTS_AUTOFILL_CORE_COMMON_AUTOFILL_PREFS_H_

namespace autofill::prefs {

// Addresses are offered and saved.
inline constexpr char kAutofillProfileEnabled[] = "autofill.profile_enabled";
// Payment cards are offered and saved.
inline constexpr char kAutofillCreditCardEnabled[] =
    "autofill.credit_card_enabled";

}  // namespace autofill::prefs

#endif  // STANDIN_COMPONENTS_AUTOFILL_CORE_COMMON_AUTOFILL_PREFS_H_
