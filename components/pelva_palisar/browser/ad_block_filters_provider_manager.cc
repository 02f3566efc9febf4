/*
 * Keeps one set of providers per engine and stands between them and the engines' observers. A
 * provider's change arrives in OnChanged and is passed on only once that engine's whole set is
 * initialized. A load goes the other way: each provider is asked in its own posted task, a
 * ref-counted Collector counts the answers, and the last one sends them through
 * CombineFilterSetCallbacks to the caller as a single callback. The lists reach a builder only
 * when that callback is run.
 */
#include "components/pelva_palisar/browser/ad_block_filters_provider_manager.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/memory/ref_counted.h"
#include "base/synchronization/lock.h"
#include "base/task/sequenced_task_runner.h"
#include "base/thread_annotations.h"

namespace pelva_palisar {

// Gathers exactly `expected` answers from any thread; the last one combines
// them. Dropped unrun when a provider never answers.
class AdBlockFiltersProviderManager::Collector
    : public base::RefCountedThreadSafe<Collector> {
 public:
  Collector(size_t expected,
            base::OnceCallback<void(std::vector<FilterSetCallback>)> done)
      : expected_(expected), done_(std::move(done)) {
    answers_.reserve(expected);
  }

  // With `expected` 3, the first two calls store their answer and return; the third takes the list
  // and `done` out under the lock and runs `done` after releasing it, so the code it reaches does
  // not run with `lock_` held.
  void Add(FilterSetCallback answer) {
    CHECK(answer);
    base::OnceCallback<void(std::vector<FilterSetCallback>)> done;
    std::vector<FilterSetCallback> answers;
    {
      base::AutoLock lock(lock_);
      answers_.push_back(std::move(answer));
      if (answers_.size() < expected_) {
        return;
      }
      answers = std::move(answers_);
      done = std::move(done_);
    }
    std::move(done).Run(std::move(answers));
  }

 private:
  friend class base::RefCountedThreadSafe<Collector>;
  ~Collector() = default;

  const size_t expected_;
  base::Lock lock_;
  std::vector<FilterSetCallback> answers_ GUARDED_BY(lock_);
  base::OnceCallback<void(std::vector<FilterSetCallback>)> done_
      GUARDED_BY(lock_);
};

AdBlockFiltersProviderManager* AdBlockFiltersProviderManager::GetInstance() {
  static base::NoDestructor<AdBlockFiltersProviderManager> instance;
  return instance.get();
}

AdBlockFiltersProviderManager::AdBlockFiltersProviderManager()
    : AdBlockFiltersProvider(/*is_default_engine=*/false, NoRegistration()) {}

AdBlockFiltersProviderManager::~AdBlockFiltersProviderManager() = default;

void AdBlockFiltersProviderManager::AddProvider(
    AdBlockFiltersProvider* provider,
    bool is_default_engine) {
  ProvidersOf(is_default_engine).insert(provider);
  provider->AddObserver(this);
}

void AdBlockFiltersProviderManager::RemoveProvider(
    AdBlockFiltersProvider* provider,
    bool is_default_engine) {
  // The engine must be one the provider was added for, since a miss in that set fails the CHECK.
  // Unlike OnChanged, the notice below does not wait for the remaining providers to be
  // initialized.
  size_t erased = ProvidersOf(is_default_engine).erase(provider);
  CHECK_EQ(erased, 1u);
  provider->RemoveObserver(this);
  NotifyObservers(is_default_engine);
}

void AdBlockFiltersProviderManager::OnChanged(bool is_default_engine) {
  // With two providers of which one is initialized, a change stops here; a change reported once
  // both are initialized gets through.
  for (AdBlockFiltersProvider* provider : ProvidersOf(is_default_engine)) {
    if (!provider->IsInitialized()) {
      return;
    }
  }
  NotifyObservers(is_default_engine);
}

void AdBlockFiltersProviderManager::LoadFilterSetForEngine(
    bool is_default_engine,
    FilterSetLoadedCallback callback) {
  const std::set<AdBlockFiltersProvider*>& providers =
      ProvidersOf(is_default_engine);
  // A collector expecting zero answers would never finish, as only Add() can complete it.
  if (providers.empty()) {
    std::move(callback).Run(AddNothingCallback());
    return;
  }
  auto collector = base::MakeRefCounted<Collector>(
      providers.size(),
      base::BindOnce(&AdBlockFiltersProviderManager::CombineFilterSetCallbacks,
                     weak_factory_.GetWeakPtr(), std::move(callback)));
  for (AdBlockFiltersProvider* provider : providers) {
    // Posting keeps providers' loading code from running while the set is iterated. If a provider
    // is gone when its task runs, Add is not called for it, the count stays short, and the
    // collector is freed with the caller's callback unrun.
    task_tracker_.PostTask(
        base::SequencedTaskRunner::GetCurrentDefault().get(), FROM_HERE,
        base::BindOnce(&AdBlockFiltersProvider::LoadFilterSet,
                       provider->AsWeakPtr(),
                       base::BindOnce(&Collector::Add, collector)));
  }
}

void AdBlockFiltersProviderManager::CombineFilterSetCallbacks(
    FilterSetLoadedCallback callback,
    std::vector<FilterSetCallback> answers) {
  // The answers are applied in order of arrival, not in set order.
  std::move(callback).Run(base::BindOnce(
      [](std::vector<FilterSetCallback> answers, FilterSetBuilder* set) {
        for (FilterSetCallback& answer : answers) {
          std::move(answer).Run(set);
        }
      },
      std::move(answers)));
}

void AdBlockFiltersProviderManager::LoadFilterSet(
    FilterSetLoadedCallback callback) {
  NOTREACHED();
}

std::string AdBlockFiltersProviderManager::GetNameForDebugging() {
  return "AdBlockFiltersProviderManager";
}

}  // namespace pelva_palisar
