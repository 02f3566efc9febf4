#include "components/search_engines/template_url_service.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"

TemplateURLService::TemplateURLService() = default;

TemplateURLService::~TemplateURLService() = default;

void TemplateURLService::Load() {
  if (loaded_ || load_started_) {
    return;
  }
  load_started_ = true;
  // Storage answers later; callers must not rely on an inline load.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(&TemplateURLService::OnLoaded, weak_factory_.GetWeakPtr()));
}

base::CallbackListSubscription TemplateURLService::RegisterOnLoadedCallback(
    base::OnceClosure callback) {
  if (loaded_) {
    return {};
  }
  return on_loaded_callbacks_.Add(std::move(callback));
}

void TemplateURLService::OnLoaded() {
  loaded_ = true;
  on_loaded_callbacks_.Notify();
}
