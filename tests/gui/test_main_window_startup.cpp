// Start-up: the folder the program keeps its files in, and the language it starts in.
#include "fresh_program.h"
#include "shell/app_startup.h"
#include "shell/app_state.h"
#include "support/temp_home.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace r4mxt;
using namespace r4mxt::ui;
namespace fs = std::filesystem;

namespace {

// A failing QVERIFY here returns from this helper only; the calling test goes on and fails at its
// own comparisons.
void Write(const fs::path& path, const QByteArray& contents) {
    fs::create_directories(path.parent_path());
    QFile file(QString::fromStdString(path.string()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// A missing or unreadable file gives an empty array, so comparisons fail instead of throwing.
QByteArray Read(const fs::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Moves the file's modification time back by the given hours, so files written just now in the
// other folder count as newer.
void Age(const fs::path& path, int hours) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(hours));
}

// Runs `check` as a user who cannot write where only its owner may: as root (who writes
// everywhere) in a child process that has become "nobody", with a home folder it can write.
// Returns what `check` returned, or what went wrong.
QString RunUnprivileged(const std::function<QString()>& check) {
    // A non-root user is already kept out of a folder that lacks owner write, so `check` runs in
    // this process.
    if (geteuid() != 0)
        return check();
    const struct passwd* nobody = getpwnam("nobody");
    if (!nobody)
        return QStringLiteral("no user nobody");
    // Static, so it lives until the program exits and is shared by every call. Opening its
    // permissions to everyone lets "nobody" create the config folder inside it.
    static QTemporaryDir nobodyHome;
    fs::permissions(nobodyHome.path().toStdString(), fs::perms::all);
    // The pipe carries the child's answer back to the parent as UTF-8 bytes.
    int channel[2];
    if (pipe(channel) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        QString answer;
        // Groups and group id are dropped before the user id, because after setuid the process can
        // no longer change them. The final geteuid() check confirms that root really was given up.
        if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
            setuid(nobody->pw_uid) != 0 || geteuid() == 0) {
            answer = QStringLiteral("cannot become nobody");
        } else {
            // Both variables point the standard locations at the writable folder, so
            // AppConfigLocation resolves inside it.
            qputenv("HOME", QFile::encodeName(nobodyHome.path()));
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(nobodyHome.path() + "/.config"));
            answer = check();
        }
        const QByteArray bytes = answer.toUtf8();
        [[maybe_unused]] const auto written = write(channel[1], bytes.data(), bytes.size());
        // _exit skips static destructors and atexit handlers. The child therefore does not remove
        // the shared temporary folder or run any of the parent's shutdown work.
        _exit(0);
    }
    // The parent closes its copy of the write end, so read() sees end-of-file once the child
    // exits.
    close(channel[1]);
    QByteArray answer;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, n);
    close(channel[0]);
    int status = 0;
    // Reaps the child; its exit status is not examined.
    waitpid(child, &status, 0);
    return QString::fromUtf8(answer);
}

} // namespace

class TestMainWindowStartup : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { UseTestSettings("test_main_window_startup"); }

    // Only zh_CN gives language 2; zh_TW and en_US both give 1.
    void languageComesFromTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        QTest::newRow("zh_CN") << "zh_CN" << 2;
        QTest::newRow("zh_TW") << "zh_TW" << 1;
        QTest::newRow("en_US") << "en_US" << 1;
    }

    void languageComesFromTheLocale() {
        QFETCH(QString, locale);
        QFETCH(int, language);
        testing::TempHome home;
        // Both states are reset so an earlier row's start-up cannot leak into this one.
        State() = ProgramState{};
        Shell() = ShellState{};
        RunStartup(QString::fromStdString(home.str()), locale);
        QCOMPARE(State().LanguageIndex, language);
        QCOMPARE(Shell().StartLanguageIndex, language);
        QCOMPARE(Shell().ShownLanguageIndex, language);
    }

    // An installed copy cannot write beside the program: the user's folder takes the shipped
    // files, keeps the user's own settings and takes newer shipped files after an update.
    void userFolderIsBroughtUpToDate() {
        testing::TempHome shipped(false);
        testing::TempHome user(false);
        Write(shipped / "language/mysetup.ini", "[language]\ncomPort=3\n");
        Write(shipped / "language/english.ini", "[CHBatch]\n29000=Batch\n");
        Write(shipped / "Init/R4MXT_3.dat", "template");
        Write(shipped / "dec.tbl", "new table");
        Write(shipped / "Setting.ini", "0123456789");
        Write(user / "language/mysetup.ini", "[language]\ncomPort=9\n");
        Write(user / "dec.tbl", "old table");
        // Both user files are made two hours older than the shipped ones. Even so, mysetup.ini
        // keeps the user's comPort=9 while dec.tbl takes the shipped content. Files the user lacks
        // are copied in.
        Age(user / "dec.tbl", 2);
        Age(user / "language/mysetup.ini", 2);

        CopyShippedFiles(QString::fromStdString(shipped.str()), QString::fromStdString(user.str()));

        QCOMPARE(Read(user / "language/mysetup.ini"), QByteArray("[language]\ncomPort=9\n"));
        QCOMPARE(Read(user / "dec.tbl"), QByteArray("new table"));
        QCOMPARE(Read(user / "Setting.ini"), QByteArray("0123456789"));
        QCOMPARE(Read(user / "Init/R4MXT_3.dat"), QByteArray("template"));
        QCOMPARE(Read(user / "language/english.ini"), QByteArray("[CHBatch]\n29000=Batch\n"));

        // A user file newer than the shipped one is left alone too.
        Write(user / "Setting.ini", "user flags");
        // Ages the shipped copy by one hour, so the user's just-written Setting.ini is the newer
        // one.
        Age(shipped / "Setting.ini", 1);
        CopyShippedFiles(QString::fromStdString(shipped.str()), QString::fromStdString(user.str()));
        QCOMPARE(Read(user / "Setting.ini"), QByteArray("user flags"));
    }

    void writableProgramDirectoryIsUsedItself() {
        testing::TempHome home;
        QCOMPARE(ChooseProgramDir(QString::fromStdString(home.str())),
                 QString::fromStdString(home.str()));
    }

    // Owner write is removed and read and search rights are granted to group and others. As
    // "nobody", the folder can then be read but not written.
    void readOnlyProgramDirectoryMovesToTheUserFolder() {
        testing::TempHome home;
        // Readable for everyone, writable for no one but root.
        fs::permissions(home.path(), fs::perms::owner_write, fs::perm_options::remove);
        fs::permissions(home.path(),
                        fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec,
                        fs::perm_options::add);
        // The check passes only if the config location is chosen and language/english.ini has been
        // copied there. Any other outcome comes back as a descriptive text.
        const QString answer = RunUnprivileged([&] {
            const QString chosen = ChooseProgramDir(QString::fromStdString(home.str()));
            if (chosen != QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                return QStringLiteral("chose ") + chosen;
            if (!QFile::exists(chosen + QStringLiteral("/language/english.ini")))
                return QStringLiteral("no copy of the shipped files in ") + chosen;
            return QStringLiteral("ok");
        });
        // Owner write is restored before QCOMPARE, which returns on failure, so the temporary home
        // can still be removed.
        fs::permissions(home.path(), fs::perms::owner_write, fs::perm_options::add);
        QCOMPARE(answer, QStringLiteral("ok"));
    }
};

QTEST_MAIN(TestMainWindowStartup)
#include "test_main_window_startup.moc"
