/*
 * Defines SourceProfile's memberwise special members out of line; with no move operations
 * declared, std::move on one copies.
 */
#include "chrome/common/importer/importer_data_types.h"

namespace importer {

SourceProfile::SourceProfile() = default;
SourceProfile::SourceProfile(const SourceProfile&) = default;
SourceProfile& SourceProfile::operator=(const SourceProfile&) = default;
SourceProfile::~SourceProfile() = default;

}  // namespace importer
