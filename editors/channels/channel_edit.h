#pragma once
// The channel edit dialog: every field of the grid's current channel (or of the VFO) in one
// window. It keeps no copy of the channel: it shows the stored record, stores each change
// through CommitCell and then shows what was stored. It follows the grid's current row and
// moves the grid when another channel is chosen in it.
#include "editors/common/editor_window.h"
#include "model/channel_field.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace r4mxt::ui {

class FrmCHInfoEdit : public QWidget, public EditorWindow {
    Q_OBJECT
  public:
    explicit FrmCHInfoEdit(QWidget* parent = nullptr);
    ~FrmCHInfoEdit() override;

    // Fills every control from the stored data: with true the channel is the grid's current
    // row, with false the one chosen in the channel list (which becomes the current row).
    void SetGridEditData(bool isGridChange);

    // The editor window contract.
    void Relabel() override;
    void CommitPendingEdit() override;
    QString Caption() const override { return windowTitle(); }

    // The controls, for keys and clicks: the channel list, the two frequency boxes, the list
    // of a field (RxTone to AutodialIndex) and the check box of a field (ScanAddNumber,
    // Reverse, TalkAround); nullptr for any other field.
    QComboBox* channelList() const;
    QLineEdit* frequencyBox(ChannelField field) const;
    QComboBox* list(ChannelField field) const;
    QCheckBox* checkBox(ChannelField field) const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace r4mxt::ui
