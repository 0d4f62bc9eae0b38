#pragma once
// The scan information window: priority mode and channel, look back times, revert channel,
// dropout delay and transmit dwell times. The revert list and the enabled lists follow the
// priority mode; the priority channel list holds the document's channels and is rebuilt after
// every change of the channels. While it is open the window checks the priority channel
// itself after a channel is added or deleted.
#include "editors/features/feature_form.h"

namespace r4mxt::ui {

class FrmScanInfo : public FeatureForm {
    Q_OBJECT
  public:
    explicit FrmScanInfo(QWidget* parent = nullptr);

    // Rebuilds the priority channel list from the document's channels, shows the priority
    // channel in it (the lowest channel when it is not there, stored back) and enables it.
    void ReshowByCh();

  protected:
    FieldShown ShownAs(const FeatureField& field) const override;
    std::vector<FeatureChoice> Choices(const FeatureField& field) const override;
    int ShownIndex(const FeatureField& field, const std::vector<FeatureChoice>& choices,
                   int value) const override;
    void AfterStore(const FeatureField& field) override;
    void AfterShow() override;

  private:
    void EnableByMode();
};

} // namespace r4mxt::ui
