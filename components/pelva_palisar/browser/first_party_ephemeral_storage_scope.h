// A tab's need for first-party ephemeral storage (1PES) on one site, shared
// by every holder that needs it: one scope per (ephemeral storage service,
// site), found through a process-wide table. The scope asks the service once
// whether 1PES can be turned on; when the last holder lets go, it turns 1PES
// off again if its own question turned it on.
//
//   scoped_refptr<FirstPartyEphemeralStorageScope> scope =
//       FirstPartyEphemeralStorageScope::GetOrCreate(service, url);
//   scope->RunWhenReady(base::BindOnce(&OnEnabled));  // once, with the answer
//
// Threading: the UI thread only (table, counts and callbacks).

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_FIRST_PARTY_EPHEMERAL_STORAGE_SCOPE_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_FIRST_PARTY_EPHEMERAL_STORAGE_SCOPE_H_

#include <optional>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "url/gurl.h"

namespace ephemeral_storage {
class EphemeralStorageService;
}

namespace pelva_palisar {

// Neither copyable nor movable: holders share it by reference.
class FirstPartyEphemeralStorageScope
    : public base::RefCounted<FirstPartyEphemeralStorageScope> {
 public:
  using ReadyCallback = base::OnceCallback<void(bool enabled)>;

  FirstPartyEphemeralStorageScope(const FirstPartyEphemeralStorageScope&) =
      delete;
  FirstPartyEphemeralStorageScope& operator=(
      const FirstPartyEphemeralStorageScope&) = delete;

  // The scope of `url`'s site in `service`'s profile, made (and the service
  // asked) when none lives. Never null. `service` must outlive the scope.
  static scoped_refptr<FirstPartyEphemeralStorageScope> GetOrCreate(
      ephemeral_storage::EphemeralStorageService* service,
      const GURL& url);

  // The site a URL is keyed by: scheme://host[:port]/ of its origin,
  // "file:///" for file origins, the empty URL for opaque ones.
  static GURL SiteURLFor(const GURL& url);

  // Runs `callback` before returning when the service has answered; else
  // queues it for the answer (dropped unrun if the scope goes first).
  void RunWhenReady(ReadyCallback callback);

  const GURL& site_url() const { return site_url_; }
  const std::optional<bool>& enabled() const { return enabled_; }

 private:
  friend class base::RefCounted<FirstPartyEphemeralStorageScope>;

  FirstPartyEphemeralStorageScope(
      ephemeral_storage::EphemeralStorageService* service,
      GURL site_url);
  // Turns 1PES off when this scope's question turned it on.
  ~FirstPartyEphemeralStorageScope();

  void OnCanEnable1PESForUrl(bool enabled);

  const raw_ptr<ephemeral_storage::EphemeralStorageService> service_;
  const GURL site_url_;
  std::vector<ReadyCallback> pending_callbacks_;
  std::optional<bool> enabled_;
  base::WeakPtrFactory<FirstPartyEphemeralStorageScope> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_FIRST_PARTY_EPHEMERAL_STORAGE_SCOPE_H_
