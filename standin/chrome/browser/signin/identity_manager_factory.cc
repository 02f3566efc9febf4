/*
 * Gives a profile its identity manager by way of the keyed-service machinery. That machinery
 * stores KeyedService objects, so the factory builds a holder with the manager inside it, and
 * GetForProfile() unwraps the holder.
 */
#include "chrome/browser/signin/identity_manager_factory.h"

#include "chrome/browser/profiles/profile.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/signin/public/identity_manager/identity_manager.h"

namespace {

// The identity manager is no keyed service of its own here.
class IdentityManagerHolder : public KeyedService {
 public:
  // Points into the holder, so it is valid only as long as the holder lives.
  signin::IdentityManager* identity_manager() { return &identity_manager_; }

 private:
  signin::IdentityManager identity_manager_;
};

}  // namespace

// static
IdentityManagerFactory* IdentityManagerFactory::GetInstance() {
  static base::NoDestructor<IdentityManagerFactory> instance;
  return instance.get();
}

// static
signin::IdentityManager* IdentityManagerFactory::GetForProfile(
    Profile* profile) {
  // The cast must name the same type that BuildServiceInstanceForBrowserContext() creates.
  auto* holder = static_cast<IdentityManagerHolder*>(
      GetInstance()->GetServiceForBrowserContext(profile, /*create=*/true));
  // A profile that gets no service has no holder to unwrap, so null is passed on.
  return holder ? holder->identity_manager() : nullptr;
}

IdentityManagerFactory::IdentityManagerFactory()
    : ProfileKeyedServiceFactory("IdentityManager") {}

IdentityManagerFactory::~IdentityManagerFactory() = default;

std::unique_ptr<KeyedService>
IdentityManagerFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  return std::make_unique<IdentityManagerHolder>();
}
