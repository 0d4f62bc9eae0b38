#include "editors/features/frm_emb_msg.h"

#include "editors/common/entry_boxes.h"
#include "model/feature_values.h"
#include "model/fixed_text.h"
#include "shell/app_state.h"
#include "shell/enter_moves_focus.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <vector>

namespace r4mxt::ui {
namespace {

constexpr int kLineLength = 32;

// The rows of the two lines in the feature-field table, line 1 first.
std::vector<const FeatureField*> MessageRows() {
    std::vector<const FeatureField*> rows;
    for (const FeatureField& field : FeatureFields())
        if (field.window == FeatureWindow::EmbeddedMessage)
            rows.push_back(&field);
    return rows;
}

const FeatureField& RowOf(int line) {
    static const std::vector<const FeatureField*> rows = MessageRows();
    return *rows.at(static_cast<std::size_t>(line));
}

} // namespace

std::string StoredMessageLine(const QString& typed) {
    const std::string text = typed.left(kLineLength).toStdString();
    return text.size() == kLineLength ? text : WithNul(text);
}

QString ShownMessageLine(const std::string& stored) {
    return QString::fromLatin1(stored.substr(0, stored.find('\0')));
}

FrmEmbMsg::FrmEmbMsg(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    for (int line = 0; line < kLines; ++line) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(line));
        box->setMaxLength(kLineLength);
        // Characters above 127 have no place in the radio's character set; this also keeps
        // them out of whatever reaches the box other than by typing.
        box->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[\\x01-\\x7F]*")), box));
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->installEventFilter(this);
        EnterMovesFocus::On(box);
        // Wide enough for 32 of the widest characters.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(kLineLength, 'W')));
        connect(box, &QLineEdit::textChanged, this, [this, line] { StoreLine(line); });
        layout->addWidget(box);
        text1_[static_cast<std::size_t>(line)] = box;
    }
    layout->addStretch();
    Relabel();
    ShowByData();
    adjustSize();
}

void FrmEmbMsg::Relabel() {
    setWindowTitle(QString::fromStdString(
        FeatureWindowCaption(FeatureWindow::EmbeddedMessage, State().LanguageIndex)));
}

void FrmEmbMsg::ShowByData() {
    filling_ = true;
    for (int line = 0; line < kLines; ++line)
        text1(line)->setText(ShownMessageLine(FeatureStoredText(State(), RowOf(line))));
    filling_ = false;
}

bool FrmEmbMsg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) &&
        IsClipboardKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void FrmEmbMsg::StoreLine(int line) {
    if (filling_)
        return;
    SetFeatureText(State(), RowOf(line), StoredMessageLine(text1(line)->text()));
    emit messageChanged();
}

} // namespace r4mxt::ui
