// The base of the platform's per-profile service factories: which profile's
// service serves each kind of profile is given as ProfileSelections.
//
//   MyFactory()
//       : ProfileKeyedServiceFactory(
//             "MyService", ProfileSelections::Builder()
//                              .WithRegular(ProfileSelection::kOwnInstance)
//                              .WithSystem(ProfileSelection::kNone)
//                              .Build()) {}
//
// By default only original regular and guest profiles are served, and
// their off-the-record profiles get none.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_PROFILES_PROFILE_KEYED_SERVICE_FACTORY_H_
#define STANDIN_CHROME_BROWSER_PROFILES_PROFILE_KEYED_SERVICE_FACTORY_H_

#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

class Profile;

enum class ProfileSelection {
  // No service.
  kNone,
  // The original profile's service, for off-the-record profiles too.
  kRedirectedToOriginal,
  // The original profile has one; off-the-record profiles none.
  kOriginalOnly,
  // Every profile its own, off-the-record ones included.
  kOwnInstance,
};

class ProfileSelections {
 public:
  class Builder;

  // Regular and guest profiles their own, nothing for the system profile.
  static ProfileSelections BuildForRegularAndIncognito();

  // The profile whose service serves `profile`, or null.
  Profile* ApplyProfileSelection(Profile* profile) const;

 private:
  ProfileSelection regular_ = ProfileSelection::kOriginalOnly;
  ProfileSelection guest_ = ProfileSelection::kOriginalOnly;
  ProfileSelection system_ = ProfileSelection::kNone;
};

class ProfileSelections::Builder {
 public:
  Builder& WithRegular(ProfileSelection selection);
  Builder& WithGuest(ProfileSelection selection);
  Builder& WithSystem(ProfileSelection selection);
  ProfileSelections Build() const { return selections_; }

 private:
  ProfileSelections selections_;
};

class ProfileKeyedServiceFactory : public BrowserContextKeyedServiceFactory {
 protected:
  explicit ProfileKeyedServiceFactory(const char* name);
  ProfileKeyedServiceFactory(const char* name,
                             const ProfileSelections& selections);
  ~ProfileKeyedServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  content::BrowserContext* GetBrowserContextToUse(
      content::BrowserContext* context) const override;

 private:
  const ProfileSelections selections_;
};

#endif  // STANDIN_CHROME_BROWSER_PROFILES_PROFILE_KEYED_SERVICE_FACTORY_H_
