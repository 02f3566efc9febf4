/*
 * Walks the sorted providers as a chain of callbacks. GetInstance queues the asker and, the first
 * time, posts AskProvider; OnKey files each answer and asks the next provider; Finish builds the
 * encryptor and answers the queue. Later askers get a clone of it. The walk is made once per
 * service, so a key that failed is not asked for again.
 */
#include "components/os_crypt/async/browser/os_crypt_async.h"

#include <algorithm>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"

namespace os_crypt_async {

OSCryptAsync::OSCryptAsync(ProviderList providers)
    : providers_(std::move(providers)) {
  std::sort(providers_.begin(), providers_.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // Sorting puts equal precedences side by side, so comparing neighbours is enough: 20, 5, 20
  // becomes 5, 20, 20 and fails at i = 2.
  for (size_t i = 1; i < providers_.size(); ++i) {
    CHECK_NE(providers_[i - 1].first, providers_[i].first)
        << "key providers need distinct precedences";
  }
}

OSCryptAsync::~OSCryptAsync() = default;

void OSCryptAsync::GetInstance(InitCallback callback) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  if (encryptor_) {
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(std::move(callback), encryptor_->Clone()));
    return;
  }
  waiting_.push_back(std::move(callback));
  if (!started_) {
    started_ = true;
    // Asked from a task of its own, so that no answer comes within the call.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(&OSCryptAsync::AskProvider,
                                  weak_factory_.GetWeakPtr(), 0));
  }
}

void OSCryptAsync::AskProvider(size_t index) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  // An empty provider list ends here at index 0 and gives an encryptor without keys.
  if (index == providers_.size()) {
    Finish();
    return;
  }
  providers_[index].second->GetKey(base::BindOnce(
      &OSCryptAsync::OnKey, weak_factory_.GetWeakPtr(), index));
}

void OSCryptAsync::OnKey(
    size_t index,
    const std::string& tag,
    base::expected<Encryptor::Key, KeyProvider::KeyError> key) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  if (key.has_value()) {
    unavailable_tags_.erase(tag);
    keys_.insert_or_assign(tag, std::move(key.value()));
    // Later providers have higher precedence.
    if (providers_[index].second->UseForEncryption()) {
      provider_for_encryption_ = tag;
    }
  } else if (key.error() == KeyProvider::KeyError::kTemporarilyUnavailable) {
    // Other errors leave no mark, so values with such a tag just fail to decrypt.
    unavailable_tags_.insert(tag);
  }
  AskProvider(index + 1);
}

void OSCryptAsync::Finish() {
  // Set before any callback runs: an asker that calls GetInstance again from its callback then
  // gets a clone posted instead of joining a queue that is not run again.
  encryptor_.emplace(std::move(keys_), provider_for_encryption_,
                     unavailable_tags_);
  std::vector<InitCallback> waiting = std::move(waiting_);
  for (InitCallback& callback : waiting) {
    std::move(callback).Run(encryptor_->Clone());
  }
}

}  // namespace os_crypt_async
