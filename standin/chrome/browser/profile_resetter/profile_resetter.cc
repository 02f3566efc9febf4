/*
 * Resets chosen profile settings and reports through a callback when done. Reset records the
 * requested steps as pending bits and starts them; a step that has to wait for the search engines
 * resumes from their loaded callback; MarkAsDone clears the step's bit and posts the callback once
 * no bit is left. The callback is posted rather than run directly on both paths, so it never runs
 * inside Reset.
 */
#include "chrome/browser/profile_resetter/profile_resetter.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/template_url_service.h"

namespace {
ProfileResetter::ResetterMaker g_resetter_maker = nullptr;
}  // namespace

// static
void ProfileResetter::SetEmbedderResetterMaker(ResetterMaker maker) {
  g_resetter_maker = maker;
}

// static
std::unique_ptr<ProfileResetter> ProfileResetter::Create(Profile* profile) {
  return g_resetter_maker ? g_resetter_maker(profile)
                          : std::make_unique<ProfileResetter>(profile);
}

ProfileResetter::ProfileResetter(Profile* profile)
    : profile_(profile),
      template_url_service_(TemplateURLServiceFactory::GetForProfile(profile)) {
  CHECK(template_url_service_);
}

ProfileResetter::~ProfileResetter() = default;

void ProfileResetter::Reset(ResettableFlags resettable_flags,
                            base::OnceClosure callback) {
  DCHECK(!IsActive());
  callback_ = std::move(callback);
  // Bits outside ALL are dropped, because no step would ever clear them and IsActive() would stay
  // true: flags 3 become 3 & 1 = 1.
  pending_reset_flags_ = resettable_flags & ALL;
  if (!pending_reset_flags_) {
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, std::move(callback_));
    return;
  }
  if (resettable_flags & DEFAULT_SEARCH_ENGINE) {
    ResetDefaultSearchEngine();
  }
}

void ProfileResetter::ResetDefaultSearchEngine() {
  if (!template_url_service_->loaded()) {
    // Subscribes before calling Load(), so a load that ends at once isn't missed. The weak pointer
    // keeps the callback from reaching a destroyed resetter.
    template_url_service_subscription_ =
        template_url_service_->RegisterOnLoadedCallback(
            base::BindOnce(&ProfileResetter::OnTemplateURLServiceLoaded,
                           weak_ptr_factory_.GetWeakPtr()));
    template_url_service_->Load();
    return;
  }
  profile_->GetPrefs()->ClearPref(prefs::kDefaultSearchProviderData);
  MarkAsDone(DEFAULT_SEARCH_ENGINE);
}

void ProfileResetter::OnTemplateURLServiceLoaded() {
  template_url_service_subscription_ = {};
  // The call is virtual, so a subclass's override runs a second time here, now with the engines
  // loaded.
  ResetDefaultSearchEngine();
}

void ProfileResetter::MarkAsDone(Resettable resettable) {
  pending_reset_flags_ &= ~resettable;
  if (!pending_reset_flags_ && !callback_.is_null()) {
    // Posted: what a subclass adds after the platform's step is done first.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, std::move(callback_));
  }
}
