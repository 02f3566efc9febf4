/*
 * Registers the platform's component extensions first and then the built-in one, whatever
 * skip_session_components says; the switch is read at each call, not when the loader is made.
 */
#include "browser/extensions/pelva_component_loader.h"

#include "base/command_line.h"
#include "base/files/file_path.h"
#include "browser/extensions/pelva_extension_resources.h"

namespace extensions {

PelvaComponentLoader::~PelvaComponentLoader() = default;

void PelvaComponentLoader::AddDefaultComponentExtensions(
    bool skip_session_components) {
  ComponentLoader::AddDefaultComponentExtensions(skip_session_components);
  if (!base::CommandLine::ForCurrentProcess()->HasSwitch(
          kDisablePelvaExtension)) {
    Add(IDR_PELVA_EXTENSION, base::FilePath(kPelvaExtensionRoot));
  }
}

}  // namespace extensions
