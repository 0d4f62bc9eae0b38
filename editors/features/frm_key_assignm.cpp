#include "editors/features/frm_key_assignm.h"

#include "model/feature_values.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"

namespace r4mxt::ui {
namespace {

// The functions a radio may hold beyond those the lists offer.
constexpr int kFirstMoreFunction = 11;

} // namespace

FrmKeyAssignm::FrmKeyAssignm(QWidget* parent) : FeatureForm(FeatureWindow::KeySetting, parent) {
    Build();
}

std::vector<FeatureChoice> FrmKeyAssignm::Choices(const FeatureField& field) const {
    std::vector<FeatureChoice> choices = FeatureForm::Choices(field);
    const int value = FeatureNumber(State(), field);
    const QStringList more = TextList("feature.list.KeyFunctionMore");
    const int position = value - kFirstMoreFunction;
    if (position >= 0 && position < more.size())
        choices.push_back({more[position], value});
    return choices;
}

} // namespace r4mxt::ui
