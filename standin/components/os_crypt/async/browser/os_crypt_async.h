// The browser's OS-crypt service: it asks its key providers for their keys,
// one after the other in ascending order of precedence, the first time an
// encryptor is wanted, and then hands every asker an Encryptor holding all
// delivered keys. New values are encrypted under the key of the provider of
// highest precedence that delivered one and allows encryption.
//
//   OSCryptAsync::ProviderList providers;
//   providers.emplace_back(10, std::make_unique<KeychainKeyProvider>());
//   OSCryptAsync service(std::move(providers));
//   service.GetInstance(base::BindOnce(&Store::OnEncryptor, weak));
//
// Answers always come in a later task.
// REQUIRES: distinct precedences (checked).
// Threading: one sequence, which must have a task runner.

#ifndef STANDIN_COMPONENTS_OS_CRYPT_ASYNC_BROWSER_OS_CRYPT_ASYNC_H_
#define STANDIN_COMPONENTS_OS_CRYPT_ASYNC_BROWSER_OS_CRYPT_ASYNC_H_

#include <stddef.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/sequence_checker.h"
#include "components/os_crypt/async/browser/key_provider.h"
#include "components/os_crypt/async/common/encryptor.h"

namespace os_crypt_async {

class OSCryptAsync {
 public:
  using Precedence = size_t;
  using ProviderList =
      std::vector<std::pair<Precedence, std::unique_ptr<KeyProvider>>>;
  using InitCallback = base::OnceCallback<void(Encryptor)>;

  explicit OSCryptAsync(ProviderList providers);
  OSCryptAsync(const OSCryptAsync&) = delete;
  OSCryptAsync& operator=(const OSCryptAsync&) = delete;
  ~OSCryptAsync();

  void GetInstance(InitCallback callback);

 private:
  void AskProvider(size_t index);
  void OnKey(size_t index,
             const std::string& tag,
             base::expected<Encryptor::Key, KeyProvider::KeyError> key);
  void Finish();

  SEQUENCE_CHECKER(sequence_checker_);
  ProviderList providers_;  // ascending precedence
  bool started_ = false;
  std::optional<Encryptor> encryptor_;
  std::vector<InitCallback> waiting_;
  // What the providers delivered so far.
  Encryptor::KeyRing keys_;
  std::string provider_for_encryption_;
  std::set<std::string, std::less<>> unavailable_tags_;
  base::WeakPtrFactory<OSCryptAsync> weak_factory_{this};
};

}  // namespace os_crypt_async

#endif  // STANDIN_COMPONENTS_OS_CRYPT_ASYNC_BROWSER_OS_CRYPT_ASYNC_H_
