#include "editors/features/frm_emb_msg.h"

#include "editors/common/entry_boxes.h"
#include "model/feature_values.h"
#include "model/fixed_text.h"
#include "shell/app_state.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace r4mxt::ui {
namespace {

constexpr std::size_t kLineLength = 32;

constexpr FeatureMember kLineMembers[FrmEmbMsg::kLines] = {&MessageLines::Line1,
                                                           &MessageLines::Line2};

} // namespace

std::string StoredMessageLine(const QString& typed) {
    const std::string text = typed.left(kLineLength).toStdString();
    return text.size() == kLineLength ? text : WithNul(text);
}

QString ShownMessageLine(const std::string& stored) {
    return QString::fromLatin1(stored.substr(0, stored.find('\0')));
}

FrmEmbMsg::FrmEmbMsg(QWidget* parent) : FeatureForm(FeatureWindow::EmbeddedMessage, parent) {
    Build();
    for (const FeatureMember& member : kLineMembers) {
        label(member)->hide(); // the lines have no caption in this window
        QLineEdit* box = textBox(member);
        // Characters above 127 are not in the radio's character set; the validator also keeps
        // them out of what reaches the box other than by typing.
        box->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[\\x01-\\x7F]*")), box));
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->installEventFilter(this);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(kLineLength, 'W')));
        // Every change is stored at once, not only on leaving the box.
        connect(box, &QLineEdit::textChanged, this, [this] { CommitPendingEdit(); });
    }
    adjustSize();
}

QLineEdit* FrmEmbMsg::text1(int line) const {
    return textBox(kLineMembers[line]);
}

QString FrmEmbMsg::ShownText(const FeatureField& field) const {
    return ShownMessageLine(FeatureStoredText(State(), field));
}

std::string FrmEmbMsg::StoredText(const FeatureField&, const QString& typed) const {
    return StoredMessageLine(typed);
}

bool FrmEmbMsg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) &&
        IsClipboardKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return FeatureForm::eventFilter(watched, event);
}

} // namespace r4mxt::ui
