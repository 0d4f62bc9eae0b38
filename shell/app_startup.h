#pragma once
// Start-up steps that need Qt but no window: where the program's files live, and the
// program state of a new run.
#include <QString>
#include <QStringList>

namespace r4mxt::ui {

// The folder the program reads and writes its files in: the program directory itself
// when it is writable, else the per-user configuration folder, which is first brought up to
// date from the shipped files of the program directory.
QString ChooseProgramDir(const QString& shippedDir);
// Copies the shipped files into userDir: the settings the program writes back only when
// missing (they hold the user's choices), the others also when the shipped copy is newer.
void CopyShippedFiles(const QString& shippedDir, const QString& userDir);

// Language from the locale name (also for the texts of Qt's own dialogs), identity, tables,
// settings files, a new document and the check of the stored serial port. Returns the
// messages raised, for message boxes.
QStringList RunStartup(const QString& programDir, const QString& localeName);

} // namespace r4mxt::ui
