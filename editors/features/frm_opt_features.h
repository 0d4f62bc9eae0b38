#pragma once
// The function setup window: time-out timer, squelch, voice prompt, VFO step and lock, tail
// elimination, power of all channels, battery save, key locks, VOX, call response, compander
// and the band extension. Its own rules beside the table: the VOX controls follow "VOX
// Function", "VFO Lock" clears and disables "VFO Mode", the call response list offers the
// vibration entries only with the fourth feature flag, "Compander" shows with the fifth flag,
// the band extension shows only in the band "400 - 480 MHz" and re-clamps every transmit
// frequency when it changes. The PTT ID settings, the microphone sensitivity, "Beep" and the
// scrambler settings are kept but not shown.
#include "editors/features/feature_form.h"

class QGroupBox;

namespace r4mxt::ui {

class FrmOptFeatures : public FeatureForm {
    Q_OBJECT
  public:
    explicit FrmOptFeatures(QWidget* parent = nullptr);

  protected:
    bool IsHidden(const FeatureField& field) const override;
    Place PlaceOf(const FeatureField& field) const override;
    std::vector<FeatureChoice> Choices(const FeatureField& field) const override;
    void AfterStore(const FeatureField& field) override;
    void AfterShow() override;
    void AfterLabel() override;

  private:
    void EnableVOX(bool enable);
    void FollowVfoLock();
    void EnablePttIdCodes();

    QGridLayout* checks_ = nullptr;
    QGroupBox* voxFrame_ = nullptr;
    QGridLayout* vox_ = nullptr;
    QGroupBox* pttIdFrame_ = nullptr;
    QGridLayout* pttId_ = nullptr;
};

} // namespace r4mxt::ui
