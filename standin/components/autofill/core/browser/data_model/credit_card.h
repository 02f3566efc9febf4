// A payment card of the autofill model. The number is a secret: no method
// prints it, and there is no stream operator.
//
// Threading: a value; copy it between threads.

#ifndef STANDIN_COMPONENTS_AUTOFILL_CORE_BROWSER_DATA_MODEL_CREDIT_CARD_H_
#define STANDIN_COMPONENTS_AUTOFILL_CORE_BROWSER_DATA_MODEL_CREDIT_CARD_H_

#include <string>

namespace autofill {

enum FieldType {
  CREDIT_CARD_NAME_FULL,
  CREDIT_CARD_NUMBER,
  CREDIT_CARD_EXP_MONTH,
  CREDIT_CARD_EXP_4_DIGIT_YEAR,
};

class CreditCard {
 public:
  // `guid` is the card's identifier (a version-4 UUID in text form).
  explicit CreditCard(std::string guid) : guid_(std::move(guid)) {}

  const std::string& guid() const { return guid_; }
  void SetRawInfo(FieldType type, const std::u16string& value);
  // Empty for a field never set.
  std::u16string GetRawInfo(FieldType type) const;

  // Whether the card was entered in the browser's own settings.
  bool from_settings() const { return from_settings_; }
  void set_from_settings(bool value) { from_settings_ = value; }

 private:
  std::string guid_;
  std::u16string name_full_;
  std::u16string number_;
  std::u16string expiration_month_;
  std::u16string expiration_year_;
  bool from_settings_ = false;
};

inline void CreditCard::SetRawInfo(FieldType type,
                                   const std::u16string& value) {
  switch (type) {
    case CREDIT_CARD_NAME_FULL:
      name_full_ = value;
      break;
    case CREDIT_CARD_NUMBER:
      number_ = value;
      break;
    case CREDIT_CARD_EXP_MONTH:
      expiration_month_ = value;
      break;
    case CREDIT_CARD_EXP_4_DIGIT_YEAR:
      expiration_year_ = value;
      break;
  }
}

inline std::u16string CreditCard::GetRawInfo(FieldType type) const {
  switch (type) {
    case CREDIT_CARD_NAME_FULL:
      return name_full_;
    case CREDIT_CARD_NUMBER:
      return number_;
    case CREDIT_CARD_EXP_MONTH:
      return expiration_month_;
    case CREDIT_CARD_EXP_4_DIGIT_YEAR:
      return expiration_year_;
  }
  return std::u16string();
}

}  // namespace autofill

#endif  // STANDIN_COMPONENTS_AUTOFILL_CORE_BROWSER_DATA_MODEL_CREDIT_CARD_H_
