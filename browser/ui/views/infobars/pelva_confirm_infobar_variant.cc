#include "browser/ui/views/infobars/pelva_confirm_infobar_variant.h"

#include <utility>

PelvaConfirmInfoBarVariant::PelvaConfirmInfoBarVariant(
    std::unique_ptr<infobars::ConfirmInfoBarDelegate> delegate)
    : ConfirmInfoBar(std::move(delegate)) {}

PelvaConfirmInfoBarVariant::~PelvaConfirmInfoBarVariant() = default;
