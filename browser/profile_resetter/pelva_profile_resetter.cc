/*
 * Adds one step to the platform's default-search reset, clearing the private-window choice, which
 * needs the search engines loaded, and supplies the function that creates such a resetter for a
 * profile.
 */
#include "browser/profile_resetter/pelva_profile_resetter.h"

#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/browser/profiles/profile.h"
#include "components/search_engines/template_url_service.h"

void PelvaProfileResetter::ResetDefaultSearchEngine() {
  ProfileResetter::ResetDefaultSearchEngine();
  // Not loaded: the platform's step runs this again once it is.
  if (!template_url_service()->loaded()) {
    return;
  }
  ClearDefaultPrivateSearchProvider(profile());
}

std::unique_ptr<ProfileResetter> CreatePelvaProfileResetter(Profile* profile) {
  return std::make_unique<PelvaProfileResetter>(profile);
}
