// The platform's profile writer with the one kind of data it lacks:
// payment cards, stored through the target profile's personal-data manager.
//
//   base::MakeRefCounted<PelvaProfileWriter>(profile)->AddImportedCreditCard(
//       name, month, year, number, origin);
//
// No argument is ever logged: the card number is in clear text.
// Threading: the UI thread.

#ifndef BROWSER_IMPORTER_PELVA_PROFILE_WRITER_H_
#define BROWSER_IMPORTER_PELVA_PROFILE_WRITER_H_

#include <string>

#include "chrome/browser/importer/profile_writer.h"

class PelvaProfileWriter : public ProfileWriter {
 public:
  // The origin the platform gives cards entered in its own settings.
  static constexpr char kSettingsOrigin[] = "Chrome settings";

  explicit PelvaProfileWriter(Profile* profile);

  // Adds a card with a new identifier; empty texts leave their fields
  // unset, and the origin is kept only as the settings flag.
  void AddImportedCreditCard(const std::u16string& name_on_card,
                             const std::u16string& expiration_month,
                             const std::u16string& expiration_year,
                             const std::u16string& decrypted_card_number,
                             const std::string& origin);

 private:
  ~PelvaProfileWriter() override;
};

#endif  // BROWSER_IMPORTER_PELVA_PROFILE_WRITER_H_
