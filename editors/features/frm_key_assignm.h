#pragma once
// The key setting window: the function of each side key, for a short press and for a press
// held one second. The lists offer functions 0 to 9; a key that holds 255 shows "None" and
// stores 0. A function 11 to 16 (which a radio may hold) shows by its name as an extra entry
// and is kept until another function is chosen.
#include "editors/features/feature_form.h"

namespace r4mxt::ui {

class FrmKeyAssignm : public FeatureForm {
    Q_OBJECT
  public:
    explicit FrmKeyAssignm(QWidget* parent = nullptr);

  protected:
    std::vector<FeatureChoice> Choices(const FeatureField& field) const override;
};

} // namespace r4mxt::ui
