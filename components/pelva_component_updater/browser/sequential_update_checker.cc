/*
 * Runs one update check as a chain of smaller ones. CheckForUpdates orders the ids and queues
 * them, CheckNext takes a batch off the queue and sends it through a fresh platform checker, and
 * UpdateResultAvailable collects the answer and either calls CheckNext again or posts the
 * completion. The queue, the run's context and the joined results are shared by these steps, so
 * only one request is in flight at a time. PelvaUpdateClientFactory plugs the chain into the
 * platform's update client.
 */
#include "components/pelva_component_updater/browser/sequential_update_checker.h"

#include <algorithm>
#include <utility>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/task/sequenced_task_runner.h"
#include "components/update_client/configurator.h"
#include "components/update_client/crx_installer.h"
#include "components/update_client/ping_manager.h"
#include "components/update_client/update_client_impl.h"
#include "components/update_client/update_context.h"

namespace pelva_component_updater {

namespace {

// Registration data present, naming an installer that is one of ours.
bool IsPelvaComponent(const update_client::UpdateContext& context,
                      const std::string& id) {
  // An id without an entry, without registration data or without an installer counts as not ours,
  // so it is sent alone.
  auto it = context.components.find(id);
  if (it == context.components.end()) {
    return false;
  }
  const std::optional<update_client::CrxComponent>& crx =
      it->second.crx_component;
  return crx && crx->installer && crx->installer->IsPelvaComponent();
}

}  // namespace

// static
std::unique_ptr<update_client::UpdateChecker> SequentialUpdateChecker::Create(
    scoped_refptr<update_client::Configurator> config) {
  VLOG(3) << "Create";
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<update_client::UpdateChecker>(
      new SequentialUpdateChecker(std::move(config)));
}

SequentialUpdateChecker::SequentialUpdateChecker(
    scoped_refptr<update_client::Configurator> config)
    : config_(std::move(config)) {
  VLOG(3) << "SequentialUpdateChecker";
}

SequentialUpdateChecker::~SequentialUpdateChecker() {
  VLOG(3) << "> ~SequentialUpdateChecker";
  update_checker_.reset();
  VLOG(3) << "< ~SequentialUpdateChecker";
}

void SequentialUpdateChecker::CheckForUpdates(
    scoped_refptr<update_client::UpdateContext> context,
    const std::map<std::string, std::string>& additional_attributes,
    UpdateCheckCallback update_check_callback) {
  VLOG(3) << "> CheckForUpdates";
  update_context_ = std::move(context);
  additional_attributes_ = additional_attributes;
  update_check_callback_ = std::move(update_check_callback);

  std::vector<std::string>& ids =
      update_context_->components_to_check_for_updates;
  // Reorders the run's own list in place and keeps the relative order within both groups:
  // P1,U1,P2,U2,U3 becomes U1,U2,U3,P1,P2. CheckNext relies on ours being at the front.
  std::stable_partition(ids.begin(), ids.end(), [this](const std::string& id) {
    return IsPelvaComponent(*update_context_, id);
  });
  for (const std::string& id : ids) {
    remaining_ids_.push_back(id);
  }
  if (remaining_ids_.empty()) {
    // Nothing to send: the empty joined answer, posted as any other.
    UpdateResultAvailable(results_, update_client::ErrorCategory::kNone, 0, 0);
  } else {
    CheckNext();
  }
  VLOG(3) << "< CheckForUpdates";
}

// Takes the front id whatever it is, then keeps adding while the next one is ours. With the queue
// U1,U2,U3,P1,P2 the calls send {U1,U2,U3}, {P1} and {P2}. The queue must not be empty.
void SequentialUpdateChecker::CheckNext() {
  VLOG(3) << "> CheckNext()";
  DCHECK(!remaining_ids_.empty());
  std::vector<std::string> batch;
  batch.push_back(remaining_ids_.front());
  remaining_ids_.pop_front();
  while (!remaining_ids_.empty() &&
         IsPelvaComponent(*update_context_, remaining_ids_.front())) {
    batch.push_back(remaining_ids_.front());
    remaining_ids_.pop_front();
  }

  // Each request gets its own context holding just its batch, with the run's foreground and
  // install flags carried over.
  auto context = base::MakeRefCounted<update_client::UpdateContext>(
      config_, update_context_->is_foreground, update_context_->is_install);
  for (const std::string& id : batch) {
    // Every queued id must have an entry in the run's components, since at() does not tolerate a
    // missing key.
    const update_client::Component& run_component =
        update_context_->components.at(id);
    update_client::Component& component = context->components[id];
    component.id = id;
    component.crx_component = run_component.crx_component;
    // The previous version and fingerprint come from the registration data; without it they keep
    // their defaults.
    if (component.crx_component) {
      component.previous_version = component.crx_component->version;
      component.previous_fp = component.crx_component->fingerprint;
    }
    context->components_to_check_for_updates.push_back(id);
  }

  update_checker_ = update_client::UpdateChecker::Create(config_);
  // Bound to a weak pointer, so an answer that arrives after this object is destroyed is dropped.
  update_checker_->CheckForUpdates(
      context, additional_attributes_,
      base::BindOnce(&SequentialUpdateChecker::UpdateResultAvailable,
                     weak_factory_.GetWeakPtr()));
  VLOG(3) << "< CheckNext()";
}

void SequentialUpdateChecker::UpdateResultAvailable(
    std::optional<update_client::ProtocolParser::Results> results,
    update_client::ErrorCategory error_category,
    int error,
    int retry_after_sec) {
  VLOG(3) << "< UpdateResultAvailable(" << error << ")";
  if (error == 0) {
    CHECK(results);
    // Only the list entries are joined; other fields of a request's answer, such as its day-start
    // values, are left behind.
    for (update_client::ProtocolParser::Result& result : results->list) {
      results_.list.push_back(std::move(result));
    }
    if (!remaining_ids_.empty()) {
      CheckNext();
      VLOG(3) << "> UpdateResultAvailable(" << error << ")";
      return;
    }
  }
  // After a failure the answer stays empty, so results gathered from earlier requests are not
  // reported.
  std::optional<update_client::ProtocolParser::Results> answer;
  if (error == 0) {
    answer = results_;
  }
  // Posted rather than run here, so the client's completion never runs inside the inner checker's
  // callback or inside CheckForUpdates.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(std::move(update_check_callback_),
                                std::move(answer), error_category, error,
                                retry_after_sec));
  // A failure can leave ids queued; clearing them ends the run.
  remaining_ids_.clear();
  update_context_ = nullptr;
  VLOG(3) << "> UpdateResultAvailable(" << error << ")";
}

scoped_refptr<update_client::UpdateClient> PelvaUpdateClientFactory(
    scoped_refptr<update_client::Configurator> config) {
  VLOG(3) << "Pelva UpdateClientFactory called";
  // Takes its own reference to the configurator, which is moved into the client only afterwards.
  auto ping_manager = base::MakeRefCounted<update_client::PingManager>(config);
  return base::MakeRefCounted<update_client::UpdateClientImpl>(
      std::move(config), std::move(ping_manager),
      &SequentialUpdateChecker::Create);
}

}  // namespace pelva_component_updater
