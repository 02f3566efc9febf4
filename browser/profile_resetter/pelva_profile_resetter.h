// The profile resetter with the private-window search engine: resetting the
// default search engine also forgets the private-window choice, once the
// search engines are loaded, so the default private engine applies again.
//
//   ProfileResetter::SetEmbedderResetterMaker(&CreatePelvaProfileResetter);
//
// Threading: the UI thread.

#ifndef BROWSER_PROFILE_RESETTER_PELVA_PROFILE_RESETTER_H_
#define BROWSER_PROFILE_RESETTER_PELVA_PROFILE_RESETTER_H_

#include <memory>

#include "chrome/browser/profile_resetter/profile_resetter.h"

class PelvaProfileResetter : public ProfileResetter {
 public:
  using ProfileResetter::ProfileResetter;

 protected:
  // ProfileResetter:
  void ResetDefaultSearchEngine() override;
};

std::unique_ptr<ProfileResetter> CreatePelvaProfileResetter(Profile* profile);

#endif  // BROWSER_PROFILE_RESETTER_PELVA_PROFILE_RESETTER_H_
