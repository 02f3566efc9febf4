/*
 * Constructs and destroys the records of one run: the settings are fixed when the context is
 * built, while its component map and check list start empty for UpdateClientImpl::RunTask() to
 * fill.
 */
#include "components/update_client/update_context.h"

#include <utility>

namespace update_client {

Component::Component() = default;
Component::Component(const Component&) = default;
Component& Component::operator=(const Component&) = default;
Component::~Component() = default;

UpdateContext::UpdateContext(scoped_refptr<Configurator> config,
                             bool is_foreground,
                             bool is_install)
    : config(std::move(config)),
      is_foreground(is_foreground),
      is_install(is_install) {}

UpdateContext::~UpdateContext() = default;

}  // namespace update_client
