/*
 * Decides which profile's service a keyed-service factory hands out. The builder fills in one rule
 * for each of three kinds of original profile, and the factory applies them whenever the
 * keyed-service base asks which context to use. A null result means that the profile gets no
 * service.
 */
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

#include "chrome/browser/profiles/profile.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"

// Returns the builder for chaining; a kind that is not set keeps its default from
// ProfileSelections.
ProfileSelections::Builder& ProfileSelections::Builder::WithRegular(
    ProfileSelection selection) {
  selections_.regular_ = selection;
  return *this;
}

ProfileSelections::Builder& ProfileSelections::Builder::WithGuest(
    ProfileSelection selection) {
  selections_.guest_ = selection;
  return *this;
}

ProfileSelections::Builder& ProfileSelections::Builder::WithSystem(
    ProfileSelection selection) {
  selections_.system_ = selection;
  return *this;
}

// static
ProfileSelections ProfileSelections::BuildForRegularAndIncognito() {
  return Builder()
      .WithRegular(ProfileSelection::kOwnInstance)
      .WithGuest(ProfileSelection::kOwnInstance)
      .WithSystem(ProfileSelection::kNone)
      .Build();
}

// The rule is chosen by the original's kind, because an off-the-record profile has a type of its
// own: the primary child of a guest profile is kIncognito, yet must follow guest_. For that child,
// kOriginalOnly gives null, kRedirectedToOriginal the guest profile and kOwnInstance the child
// itself.
Profile* ProfileSelections::ApplyProfileSelection(Profile* profile) const {
  Profile* original = profile->GetOriginalProfile();
  ProfileSelection selection = regular_;
  if (original->IsGuestSession()) {
    selection = guest_;
  } else if (original->IsSystemProfile()) {
    selection = system_;
  }
  switch (selection) {
    case ProfileSelection::kNone:
      return nullptr;
    case ProfileSelection::kRedirectedToOriginal:
      return original;
    case ProfileSelection::kOriginalOnly:
      return profile->IsOffTheRecord() ? nullptr : profile;
    case ProfileSelection::kOwnInstance:
      return profile;
  }
  // Reached just for a value outside the enum, as each enumerator returns above.
  return nullptr;
}

ProfileKeyedServiceFactory::ProfileKeyedServiceFactory(const char* name)
    : ProfileKeyedServiceFactory(name, ProfileSelections()) {}

ProfileKeyedServiceFactory::ProfileKeyedServiceFactory(
    const char* name,
    const ProfileSelections& selections)
    : BrowserContextKeyedServiceFactory(
          name,
          BrowserContextDependencyManager::GetInstance()),
      selections_(selections) {}

ProfileKeyedServiceFactory::~ProfileKeyedServiceFactory() = default;

content::BrowserContext* ProfileKeyedServiceFactory::GetBrowserContextToUse(
    content::BrowserContext* context) const {
  return selections_.ApplyProfileSelection(Profile::FromBrowserContext(context));
}
