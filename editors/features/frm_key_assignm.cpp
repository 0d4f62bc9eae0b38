/*
 * The key setting form keeps the generic feature form and only widens each list: when
 * FeatureHeldValueText names the value the document holds, that value is appended as an extra
 * choice so it stays shown.
 */
#include "editors/features/frm_key_assignm.h"

#include "model/feature_values.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"

namespace r4mxt::ui {
FrmKeyAssignm::FrmKeyAssignm(QWidget* parent) : FeatureForm(FeatureWindow::KeySetting, parent) {
    Build();
}

std::vector<FeatureChoice> FrmKeyAssignm::Choices(const FeatureField& field) const {
    std::vector<FeatureChoice> choices = FeatureForm::Choices(field);
    const int value = FeatureNumber(State(), field);
    if (const auto held = FeatureHeldValueText(field, value, State().LanguageIndex))
        choices.push_back({QString::fromStdString(*held), value});
    return choices;
}

} // namespace r4mxt::ui
