/*
 * Keeps the table of registered components and starts update runs for them, from a timer or on
 * request. A run passes the update client only ids and a callback; the client gets the component
 * data by calling back into GetCrxComponents(), so it sees the table as it is at that moment.
 * components_ holds the registrations and ids_ their order, and the two must change together. When
 * a component has been updated, the version tracker writes the new version into the table, from
 * where the next run picks it up.
 */
#include "components/component_updater/crx_update_service.h"

#include <algorithm>
#include <utility>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/task/sequenced_task_runner.h"
#include "components/update_client/configurator.h"
#include "components/update_client/crx_installer.h"

namespace component_updater {

namespace {

// Posted rather than run directly, so a caller never has its callback run while it is still inside
// OnDemandUpdate(). A null callback is simply ignored.
void PostError(Callback callback, update_client::Error error) {
  if (callback) {
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(std::move(callback), error));
  }
}

}  // namespace

// static
update_client::UpdateClient::CrxDataCallback CrxUpdateService::CrxDataFor(
    base::WeakPtr<CrxUpdateService> service) {
  return base::BindOnce(
      [](base::WeakPtr<CrxUpdateService> service,
         const std::vector<std::string>& ids) {
        // If the service is gone, the answer still has one entry per id, each of them empty, so
        // its length matches the request.
        return service
                   ? service->GetCrxComponents(ids)
                   : std::vector<std::optional<update_client::CrxComponent>>(
                         ids.size());
      },
      std::move(service));
}

ComponentRegistration::ComponentRegistration() = default;
ComponentRegistration::ComponentRegistration(const ComponentRegistration&) =
    default;
ComponentRegistration& ComponentRegistration::operator=(
    const ComponentRegistration&) = default;
ComponentRegistration::~ComponentRegistration() = default;

CrxUpdateService::CrxUpdateService(
    scoped_refptr<update_client::Configurator> config,
    scoped_refptr<update_client::UpdateClient> update_client)
    : config_(std::move(config)), update_client_(std::move(update_client)) {
  update_client_->AddObserver(&version_tracker_);
}

// The client is reference-counted and may outlive this service; without the removal it would keep
// a pointer to a destroyed tracker.
CrxUpdateService::~CrxUpdateService() {
  update_client_->RemoveObserver(&version_tracker_);
}

void CrxUpdateService::VersionTracker::OnEvent(
    update_client::UpdateClient::Events event,
    const std::string& id) {
  if (event != update_client::UpdateClient::Events::COMPONENT_UPDATED) {
    return;
  }
  update_client::CrxUpdateItem item;
  auto it = service_->components_.find(id);
  // The id may have been unregistered while its update ran, and an invalid next_version must not
  // replace a good one. Without this write the next check would report the version from before the
  // update.
  if (it != service_->components_.end() &&
      service_->update_client_->GetCrxUpdateState(id, &item) &&
      item.next_version.IsValid()) {
    it->second.version = item.next_version;
  }
}

void CrxUpdateService::AddObserver(Observer* observer) {
  update_client_->AddObserver(observer);
}

void CrxUpdateService::RemoveObserver(Observer* observer) {
  update_client_->RemoveObserver(observer);
}

bool CrxUpdateService::RegisterComponent(
    const ComponentRegistration& component) {
  // Everything is checked before either container changes, so a refused registration leaves no
  // trace and the first holder of an id keeps it.
  if (component.app_id.empty() || !component.installer ||
      components_.contains(component.app_id)) {
    return false;
  }
  ids_.push_back(component.app_id);
  components_[component.app_id] = component;
  // The periodic checks begin with the first component.
  if (!timer_.IsRunning()) {
    timer_.Start(FROM_HERE, config_->InitialDelay(),
                 base::BindOnce(&CrxUpdateService::CheckForUpdates,
                                base::Unretained(this)));
  }
  return true;
}

bool CrxUpdateService::UnregisterComponent(const std::string& id) {
  auto it = components_.find(id);
  if (it == components_.end()) {
    return false;
  }
  // This reference keeps the installer alive after erase() drops the table's own. Uninstall() then
  // runs with the id already gone from both containers.
  scoped_refptr<update_client::CrxInstaller> installer = it->second.installer;
  components_.erase(it);
  std::erase(ids_, id);
  installer->Uninstall();
  return true;
}

std::vector<std::string> CrxUpdateService::GetComponentIDs() const {
  return ids_;
}

std::optional<ComponentRegistration> CrxUpdateService::GetComponent(
    const std::string& id) const {
  auto it = components_.find(id);
  if (it == components_.end()) {
    return std::nullopt;
  }
  return it->second;
}

OnDemandUpdater& CrxUpdateService::GetOnDemandUpdater() {
  return *this;
}

void CrxUpdateService::OnDemandUpdate(const std::vector<std::string>& ids,
                                      Priority priority,
                                      Callback callback) {
  // All ids are checked before the client is called, so {known, unknown} updates neither. The
  // return right after the post means the callback is moved from only once.
  for (const std::string& id : ids) {
    if (!components_.contains(id)) {
      PostError(std::move(callback), update_client::Error::INVALID_ARGUMENT);
      return;
    }
  }
  update_client_->Update(
      ids,
      CrxDataFor(weak_factory_.GetWeakPtr()),
      {}, priority == Priority::FOREGROUND,
      base::BindOnce(&CrxUpdateService::OnUpdateComplete,
                     weak_factory_.GetWeakPtr(), std::move(callback),
                     base::TimeTicks::Now()));
}

void CrxUpdateService::OnDemandUpdate(const std::string& id,
                                      Priority priority,
                                      Callback callback) {
  if (!components_.contains(id)) {
    PostError(std::move(callback), update_client::Error::INVALID_ARGUMENT);
    return;
  }
  update_client_->Update(
      {id},
      CrxDataFor(weak_factory_.GetWeakPtr()),
      {}, priority == Priority::FOREGROUND,
      base::BindOnce(&CrxUpdateService::OnUpdateComplete,
                     weak_factory_.GetWeakPtr(), std::move(callback),
                     base::TimeTicks::Now()));
}

std::vector<std::optional<update_client::CrxComponent>>
CrxUpdateService::GetCrxComponents(const std::vector<std::string>& ids) {
  std::vector<std::optional<update_client::CrxComponent>> result;
  for (const std::string& id : ids) {
    auto it = components_.find(id);
    if (it == components_.end()) {
      // An unknown id keeps its place as an empty entry. For {a, x, b} with x unregistered the
      // result is a, empty, b, so positions still match the request.
      result.emplace_back();
      continue;
    }
    const ComponentRegistration& registration = it->second;
    update_client::CrxComponent crx;
    crx.app_id = registration.app_id;
    crx.name = registration.name;
    crx.pk_hash = registration.public_key_hash;
    crx.version = registration.version;
    crx.fingerprint = registration.fingerprint;
    crx.installer = registration.installer;
    result.push_back(std::move(crx));
  }
  return result;
}

void CrxUpdateService::OnUpdateComplete(Callback callback,
                                        base::TimeTicks start_time,
                                        update_client::Error error) {
  VLOG(1) << "Update completed with error " << static_cast<int>(error)
          << " after " << (base::TimeTicks::Now() - start_time).InSeconds()
          << " s";
  // Periodic checks pass a null Callback, and running that would crash.
  if (callback) {
    std::move(callback).Run(error);
  }
}

void CrxUpdateService::CheckForUpdates() {
  // An empty table skips the run but not the restart below, so checks go on for components
  // registered later.
  if (!ids_.empty()) {
    update_client_->Update(
        ids_,
        CrxDataFor(weak_factory_.GetWeakPtr()),
        {}, /*is_foreground=*/false,
        base::BindOnce(&CrxUpdateService::OnUpdateComplete,
                       weak_factory_.GetWeakPtr(), Callback(),
                       base::TimeTicks::Now()));
  }
  // Each timer start fires once, so the check must re-arm it. The delay counts from the start of
  // this run, not from its completion. The raw pointer relies on timer_ being destroyed with the
  // service, which cancels a pending call.
  timer_.Start(FROM_HERE, config_->NextCheckDelay(),
               base::BindOnce(&CrxUpdateService::CheckForUpdates,
                              base::Unretained(this)));
}

std::unique_ptr<ComponentUpdateService> ComponentUpdateServiceFactory(
    scoped_refptr<update_client::Configurator> config) {
  // The client is created in a statement of its own because `config` is moved from in the next
  // one.
  scoped_refptr<update_client::UpdateClient> client =
      update_client::UpdateClientFactory(config);
  return std::make_unique<CrxUpdateService>(std::move(config),
                                            std::move(client));
}

}  // namespace component_updater
