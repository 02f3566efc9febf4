/*
 * Cancelling raises an atomic flag that nothing here ever lowers again.
 */
#include "chrome/utility/importer/importer.h"

Importer::Importer() = default;
Importer::~Importer() = default;

void Importer::Cancel() {
  cancelled_.store(true, std::memory_order_relaxed);
}
