/*
 * Decides which folder the program works in and sets up the state of a new run, before any window
 * exists. ChooseProgramDir keeps the shipped folder when it is writable; otherwise it fills the
 * per-user configuration folder through CopyShippedFiles, which walks fixed lists of files and
 * folders and hands each file to CopyOne. RunStartup then loads the shared ProgramState and passes
 * its language index to the shell state and to Qt's translations. It then checks the stored port
 * and turns the raised notices into texts.
 */
#include "shell/app_startup.h"

#include "link/serial/port_list.h"
#include "model/startup.h"
#include "shell/app_state.h"
#include "shell/qt_translations.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>

namespace fs = std::filesystem;

namespace r4mxt::ui {
namespace {

// The files the program writes: copied once, never over the user's own.
constexpr const char* kUserFiles[] = {"language/mysetup.ini", "Setting.ini", "BatchFun.ini",
                                      "TestData.ini"};
// Files the program only reads: the user's copy is replaced whenever the shipped copy is newer.
constexpr const char* kShippedFiles[] = {"dec.tbl", "StartE.jpg", "StartC.jpg"};
// Folders copied whole. A file inside them that is also listed in kUserFiles is skipped during the
// folder walk, because the kUserFiles loop has already handled it under the keep-if-present rule.
constexpr const char* kShippedFolders[] = {"Init", "language"};

// Compares whole relative paths, so "language/mysetup.ini" matches only that file under the
// shipped root, not a file of the same name in another folder.
bool IsUserFile(const fs::path& relative) {
    for (const char* name : kUserFiles)
        if (relative == fs::path(name))
            return true;
    return false;
}

void CopyOne(const fs::path& from, const fs::path& to, bool userFile) {
    std::error_code error;
    if (!fs::is_regular_file(from, error))
        return;
    // An existing target is kept when it is a user file, or when it is at least as new as the
    // source; only a missing or older target is copied.
    if (fs::exists(to, error) &&
        (userFile || fs::last_write_time(to, error) >= fs::last_write_time(from, error)))
        return;
    fs::create_directories(to.parent_path(), error);
    // Through a temporary name, so that an interrupted copy never leaves half a file.
    const fs::path temporary = to.string() + ".part";
    // Only a copy that completed is renamed onto the target name.
    if (fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error))
        fs::rename(temporary, to, error);
    // One error_code is shared by every step above, so a failure at any of them, including the
    // rename, ends here and removes the leftover .part file.
    if (error)
        fs::remove(temporary, error);
}

} // namespace

void CopyShippedFiles(const QString& shippedDir, const QString& userDir) {
    const fs::path shipped = shippedDir.toStdString();
    const fs::path user = userDir.toStdString();
    // Plain shipped files first, then the user files, then the folder contents. The folder walk
    // relies on the user files having already been handled.
    for (const char* name : kShippedFiles)
        CopyOne(shipped / name, user / name, false);
    for (const char* name : kUserFiles)
        CopyOne(shipped / name, user / name, true);
    for (const char* folder : kShippedFolders) {
        std::error_code error;
        // The walk stops at the first error; a shipped folder that is missing simply copies
        // nothing.
        for (fs::recursive_directory_iterator it(shipped / folder, error), end; !error && it != end;
             it.increment(error)) {
            // Relative to the shipped root rather than to the folder, so the target keeps the
            // folder name: shipped/language/x.ini goes to user/language/x.ini.
            const fs::path relative = fs::relative(it->path(), shipped, error);
            if (!error && !IsUserFile(relative))
                CopyOne(it->path(), user / relative, false);
        }
    }
}

QString ChooseProgramDir(const QString& shippedDir) {
    if (QFileInfo(shippedDir).isWritable())
        return shippedDir;
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // An empty location means Qt found no such folder; the shipped folder is then returned even
    // though it is not writable.
    if (userDir.isEmpty())
        return shippedDir;
    CopyShippedFiles(shippedDir, userDir);
    return userDir;
}

QStringList RunStartup(const QString& programDir, const QString& localeName) {
    ProgramState& state = State();
    const Notices notices = StartupState(state, programDir.toStdString(), localeName.toStdString());
    // Both indexes start at the language just chosen, so the language dialog and the main window's
    // captions begin in agreement.
    Shell().StartLanguageIndex = state.LanguageIndex;
    Shell().ShownLanguageIndex = state.LanguageIndex;
    UseQtTranslations(state.LanguageIndex);
    link::CheckStoredPort(state);
    QStringList messages;
    // Each notice is turned into text in the language StartupState has just set.
    for (Msg message : notices.raised)
        messages << QString::fromStdString(MessageText(message, state.LanguageIndex));
    return messages;
}

} // namespace r4mxt::ui
