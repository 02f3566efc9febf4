/*
 * Defines the feature switch that DeAmpBodyHandler::Create checks, on by default.
 */
#include "components/de_amp/common/features.h"

namespace de_amp::features {

BASE_FEATURE(kPelvaDeAMP, "PelvaDeAMP", base::FEATURE_ENABLED_BY_DEFAULT);

}  // namespace de_amp::features
