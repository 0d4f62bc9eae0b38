#pragma once
// The embedded message window: the two lines of text the radio shows, one box a line, each
// change stored into the document at once (32 characters as they are, fewer followed by NUL).
#include "editors/common/editor_window.h"

#include <QWidget>
#include <array>

class QLineEdit;

namespace r4mxt::ui {

class FrmEmbMsg : public QWidget, public EditorWindow {
    Q_OBJECT
  public:
    static constexpr int kLines = 2;

    explicit FrmEmbMsg(QWidget* parent = nullptr);

    // Fills the boxes from the document (after it changed under the window).
    void ShowByData();

    void Relabel() override;
    void CommitPendingEdit() override {} // every change is stored as it is typed
    QString Caption() const override { return windowTitle(); }

    QLineEdit* text1(int line) const { return text1_.at(static_cast<std::size_t>(line)); }

  signals:
    // A line was stored into the document.
    void messageChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void StoreLine(int line);

    std::array<QLineEdit*, kLines> text1_{};
    bool filling_ = false;
};

// The stored form of a typed message line: 32 characters as they are, fewer followed by NUL.
std::string StoredMessageLine(const QString& typed);
// The text a message box shows for a stored line: everything before its NUL.
QString ShownMessageLine(const std::string& stored);

} // namespace r4mxt::ui
