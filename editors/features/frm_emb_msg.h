#pragma once
// The embedded message window: the two lines of text the radio shows, drawn from the
// feature-field table. Each change of a line is stored into the document at once, as one
// step of the undo history: 32 characters as they are, fewer followed by one NUL.
#include "editors/features/feature_form.h"

#include <string>

class QLineEdit;

namespace r4mxt::ui {

class FrmEmbMsg : public FeatureForm {
    Q_OBJECT
  public:
    static constexpr int kLines = 2;

    explicit FrmEmbMsg(QWidget* parent = nullptr);

    QLineEdit* text1(int line) const; // Text1(0) and Text1(1)

  protected:
    QString ShownText(const FeatureField& field) const override;
    std::string StoredText(const FeatureField& field, const QString& typed) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The stored form of a typed message line: 32 characters as they are, fewer followed by NUL.
std::string StoredMessageLine(const QString& typed);
// The text a message box shows for a stored line: everything before its NUL.
QString ShownMessageLine(const std::string& stored);

} // namespace r4mxt::ui
