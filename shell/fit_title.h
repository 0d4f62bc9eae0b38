#pragma once
// Window managers cut a caption that is wider than its window ("Progra...ssWord"); a small
// dialog is made wide enough to show its whole caption.
class QDialog;

namespace r4mxt::ui {

void FitTitle(QDialog& dialog);

} // namespace r4mxt::ui
