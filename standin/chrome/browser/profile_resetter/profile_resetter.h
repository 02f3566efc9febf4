// Resets chosen settings of a profile to their defaults, as the settings
// page's "reset settings" does. Resetting the default search engine needs
// the profile's search engines loaded: the resetter loads them and resets
// once they are, then reports.
//
//   std::unique_ptr<ProfileResetter> resetter = ProfileResetter::Create(profile);
//   resetter->Reset(ProfileResetter::DEFAULT_SEARCH_ENGINE,
//                   base::BindOnce(&OnDone));
//
// The settings page makes resetters with Create(), which makes the
// embedder's subclass in its place when one is installed.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_PROFILE_RESETTER_PROFILE_RESETTER_H_
#define STANDIN_CHROME_BROWSER_PROFILE_RESETTER_PROFILE_RESETTER_H_

#include <stdint.h>

#include <memory>

#include "base/callback_list.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"

class Profile;
class TemplateURLService;

class ProfileResetter {
 public:
  enum Resettable : uint32_t {
    DEFAULT_SEARCH_ENGINE = 1 << 0,
    ALL = DEFAULT_SEARCH_ENGINE,
  };
  using ResettableFlags = uint32_t;

  using ResetterMaker = std::unique_ptr<ProfileResetter> (*)(Profile* profile);
  // Null removes.
  static void SetEmbedderResetterMaker(ResetterMaker maker);
  static std::unique_ptr<ProfileResetter> Create(Profile* profile);

  // `profile` outlives the resetter.
  explicit ProfileResetter(Profile* profile);
  ProfileResetter(const ProfileResetter&) = delete;
  ProfileResetter& operator=(const ProfileResetter&) = delete;
  virtual ~ProfileResetter();

  // Resets what `resettable_flags` names; `callback` runs once everything
  // is reset. REQUIRES: !IsActive().
  void Reset(ResettableFlags resettable_flags, base::OnceClosure callback);
  bool IsActive() const { return pending_reset_flags_ != 0; }

 protected:
  // Resets the default search engine when the engines are loaded; else
  // starts their load and runs again once they are.
  virtual void ResetDefaultSearchEngine();

  Profile* profile() const { return profile_; }
  TemplateURLService* template_url_service() const {
    return template_url_service_;
  }

 private:
  void MarkAsDone(Resettable resettable);
  void OnTemplateURLServiceLoaded();

  Profile* const profile_;
  TemplateURLService* const template_url_service_;
  ResettableFlags pending_reset_flags_ = 0;
  base::OnceClosure callback_;
  base::CallbackListSubscription template_url_service_subscription_;
  base::WeakPtrFactory<ProfileResetter> weak_ptr_factory_{this};
};

#endif  // STANDIN_CHROME_BROWSER_PROFILE_RESETTER_PROFILE_RESETTER_H_
