/*
 * Shares one reference-counted scope per service and site through a table of weak pointers.
 * GetOrCreate returns the live scope or makes one and asks the service; the answer is stored and
 * handed to the queued callbacks, and later callers get it at once. When the last reference goes,
 * the destructor undoes a granted answer and removes the table entry.
 */
#include "components/pelva_palisar/browser/first_party_ephemeral_storage_scope.h"

#include <map>
#include <string>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/no_destructor.h"
#include "components/ephemeral_storage/ephemeral_storage_service.h"
#include "url/origin.h"

namespace pelva_palisar {

namespace {

// Ordered by the service first, then by the site's text.
using ScopeKey =
    std::pair<const ephemeral_storage::EphemeralStorageService*, std::string>;
// Holds no reference: holders own the scopes.
using ScopeTable =
    std::map<ScopeKey, base::WeakPtr<FirstPartyEphemeralStorageScope>>;

// NoDestructor keeps the table from being destroyed at exit, so a scope released late can still
// erase its entry.
ScopeTable& GetScopeTable() {
  static base::NoDestructor<ScopeTable> table;
  return *table;
}

}  // namespace

// static
GURL FirstPartyEphemeralStorageScope::SiteURLFor(const GURL& url) {
  const url::Origin origin = url::Origin::Create(url);
  if (origin.opaque()) {
    return GURL();
  }
  if (origin.scheme() == "file") {
    return GURL("file:///");
  }
  return origin.GetURL();
}

// static
scoped_refptr<FirstPartyEphemeralStorageScope>
FirstPartyEphemeralStorageScope::GetOrCreate(
    ephemeral_storage::EphemeralStorageService* service,
    const GURL& url) {
  DCHECK(service);
  GURL site_url = SiteURLFor(url);
  ScopeKey key(service, site_url.spec());
  ScopeTable& table = GetScopeTable();
  if (auto it = table.find(key); it != table.end() && it->second) {
    return scoped_refptr<FirstPartyEphemeralStorageScope>(it->second.get());
  }
  scoped_refptr<FirstPartyEphemeralStorageScope> scope(
      new FirstPartyEphemeralStorageScope(service, std::move(site_url)));
  // Entered before the service is asked, so a GetOrCreate for the same key during that call finds
  // this scope instead of asking again.
  table[std::move(key)] = scope->weak_factory_.GetWeakPtr();
  // The pending answer keeps the scope alive: it must learn whether its own
  // question turned 1PES on, or a later release would leave 1PES on.
  service->CanEnable1PESForUrl(
      scope->site_url_,
      base::BindOnce(&FirstPartyEphemeralStorageScope::OnCanEnable1PESForUrl,
                     scope));
  return scope;
}

FirstPartyEphemeralStorageScope::FirstPartyEphemeralStorageScope(
    ephemeral_storage::EphemeralStorageService* service,
    GURL site_url)
    : service_(service), site_url_(std::move(site_url)) {}

FirstPartyEphemeralStorageScope::~FirstPartyEphemeralStorageScope() {
  // No answer and an answer of false are treated alike: this scope turned nothing on, so the
  // site's setting is left untouched.
  if (enabled_.value_or(false)) {
    service_->Set1PESEnabledForUrl(site_url_, false);
  }
  GetScopeTable().erase(ScopeKey(service_, site_url_.spec()));
  weak_factory_.InvalidateWeakPtrs();
}

void FirstPartyEphemeralStorageScope::RunWhenReady(ReadyCallback callback) {
  if (enabled_.has_value()) {
    std::move(callback).Run(*enabled_);
    return;
  }
  pending_callbacks_.push_back(std::move(callback));
}

// The answer is stored and the queue moved out before any callback runs. A callback that calls
// RunWhenReady is then served at once and cannot grow the vector being looped over.
void FirstPartyEphemeralStorageScope::OnCanEnable1PESForUrl(bool enabled) {
  enabled_ = enabled;
  std::vector<ReadyCallback> callbacks = std::move(pending_callbacks_);
  pending_callbacks_.clear();
  for (ReadyCallback& callback : callbacks) {
    std::move(callback).Run(enabled);
  }
}

}  // namespace pelva_palisar
