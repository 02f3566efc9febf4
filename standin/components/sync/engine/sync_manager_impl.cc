#include "components/sync/engine/sync_manager_impl.h"

#include <utility>

namespace syncer {

SyncManagerImpl::SyncManagerImpl(
    std::unique_ptr<ServerConnectionManager> connection,
    const std::string& account_name)
    : connection_(std::move(connection)),
      context_(connection_.get()),
      scheduler_(std::make_unique<SyncSchedulerImpl>(&context_)) {
  context_.set_account_name(account_name);
}

// The scheduler goes first: its pending tasks then find it gone.
SyncManagerImpl::~SyncManagerImpl() {
  scheduler_.reset();
}

void SyncManagerImpl::UpdateCredentials(const std::string& access_token) {
  connection_->SetAccessToken(access_token);
}

void SyncManagerImpl::PermanentlyDeleteAccount(
    SyncSchedulerImpl::DeleteAccountCallback callback) {
  scheduler_->SchedulePermanentlyDeleteAccount(std::move(callback));
}

}  // namespace syncer
