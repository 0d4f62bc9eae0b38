// The text catalogue and the language files of the batch channel editor.
#include "fresh_program.h"
#include "link/engine/link_messages.h"
#include "link/serial/open_failure.h"
#include "model/messages.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/language_text.h"
#include "support/temp_home.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;

// init gives each test a fresh temporary home as the program folder and a reset program state, so
// language-file lookups see only the files a test writes there.
class TestCatalogue : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;

    // Writes the given bytes to sample.ini in the temporary home, replacing any earlier copy. It
    // returns the path for LanguageTextFrom.
    QString writeLanguageFile(const QByteArray& contents) {
        const QString path = QString::fromStdString((*home_ / "sample.ini").string());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contents);
        return path;
    }

  private slots:
    void initTestCase() { UseTestSettings("test_catalogue"); }

    void init() {
        home_ = std::make_unique<testing::TempHome>();
        State() = ProgramState{};
        State().ProgramDir = home_->str();
    }

    void cleanup() { home_.reset(); }

    // Walks every table returned by AllTextTables. An id may appear only once across all the
    // tables, and both its English and its Chinese text must be non-null and non-empty. The spot
    // checks on grid, link, message and port ids catch a table that has been left out of the list.
    void everyTextExistsInBothLanguagesOnce() {
        QSet<QByteArray> seen;
        int entries = 0;
        for (const auto& table : AllTextTables()) {
            for (const TextEntry& entry : table) {
                ++entries;
                QVERIFY2(!seen.contains(entry.id), entry.id);
                seen.insert(entry.id);
                QVERIFY2(entry.english && *entry.english, entry.id);
                QVERIFY2(entry.chinese && *entry.chinese, entry.id);
            }
        }
        // The shell's own tables, the model's and the link's messages and the channel grid.
        QVERIFY(AllTextTables().size() >= 5);
        QVERIFY(seen.contains("grid.header.RxFreq"));
        QVERIFY(seen.contains("link.ConfirmRead"));
        QVERIFY(seen.contains("link.GivenPasswordMismatch"));
        QVERIFY(seen.contains("msg.FileError"));
        QVERIFY(seen.contains("port.Busy"));
        QVERIFY(entries > 80);
    }

    // Text reads the current LanguageIndex, while TextIn takes the language as an argument. Each
    // row checks that the two agree on the expected text.
    void textFollowsTheLanguageIndex_data() {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("menu en") << QByteArray("mnuFileNew") << 1 << "&New";
        QTest::newRow("menu zh") << QByteArray("mnuFileNew") << 2 << "新建(&N)";
        QTest::newRow("paste keeps its typo") << QByteArray("MnuCHPaste") << 2 << "粘帖(&V)";
        QTest::newRow("overwrite en")
            << QByteArray("msg.Overwrite") << 1 << "file will be Overwrite,Continue?";
        QTest::newRow("read question has two lines")
            << QByteArray("link.ConfirmRead") << 1
            << "Read data from radio.\r\nDo you wish continue?";
        QTest::newRow("port word zh") << QByteArray("main.PortWord") << 2 << "通信口";
        QTest::newRow("language name") << QByteArray("lang.English") << 2 << "英语";
    }

    void textFollowsTheLanguageIndex() {
        QFETCH(QByteArray, id);
        QFETCH(int, language);
        QFETCH(QString, expected);
        State().LanguageIndex = language;
        QCOMPARE(Text(id.toStdString()), expected);
        QCOMPARE(TextIn(id.toStdString(), language), expected);
    }

    // A window shows a message of the model or the link by the entry the model and the
    // command-line tool use, not by a copy of its own.
    void modelAndLinkMessagesReadTheSameInTheWindows() {
        // Casts every integer from 0 up to the named last value of each enum. This assumes both
        // Msg and LinkMessage run without gaps from 0 to those values. Both languages are compared
        // against the model's and the link's own text functions.
        for (int language : {1, 2}) {
            for (int m = 0; m <= static_cast<int>(Msg::DiskWriteError); ++m) {
                const auto message = static_cast<Msg>(m);
                QCOMPARE(TextIn(MessageId(message), language),
                         QString::fromStdString(MessageText(message, language)));
            }
            for (int m = 0; m <= static_cast<int>(link::LinkMessage::GivenPasswordMismatch); ++m) {
                const auto message = static_cast<link::LinkMessage>(m);
                QCOMPARE(TextIn(link::LinkMessageId(message), language),
                         QString::fromStdString(link::LinkMessageText(message, language)));
            }
            QCOMPARE(TextIn("port.NoneChosen", language),
                     QString::fromStdString(link::DescribeNoPortChosen(language)));
        }
    }

    // A missing id comes back as the id itself, so a gap shows up as visible text rather than
    // blank.
    void unknownIdShowsItself() { QCOMPARE(Text("no.such.text"), QStringLiteral("no.such.text")); }

    // TextList splits one catalogue entry into its list items. PlainText strips the menu mnemonic
    // marker, so "Save As" comes back without the ampersand.
    void listsSplitIntoTheirEntries() {
        QCOMPARE(TextList("com.HandshakingList"),
                 (QStringList{"None", "XOnXOff", "RTS", "RTSXOnXOff"}));
        QCOMPARE(PlainText("mnuFileSaveAs"), QStringLiteral("Save As"));
    }

    // Only the boundaries are tested. Below 9000 is OTHER, 9000..9999 is Msg, 10000..29999 is
    // CHBatch, and 30000 and above is Others.
    void sectionFollowsTheIdentifier_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("section");
        QTest::newRow("8999") << 8999 << "OTHER";
        QTest::newRow("9000") << 9000 << "Msg";
        QTest::newRow("9999") << 9999 << "Msg";
        QTest::newRow("10000") << 10000 << "CHBatch";
        QTest::newRow("29999") << 29999 << "CHBatch";
        QTest::newRow("30000") << 30000 << "Others";
    }

    void sectionFollowsTheIdentifier() {
        QFETCH(int, id);
        QFETCH(QString, section);
        QCOMPARE(QString::fromLatin1(LanguageSection(id)), section);
    }

    // The id 15030 appears under [Msg] and again under a lowercase [chbatch]. The expected "Off"
    // shows that the lookup uses the section chosen by the id, matches that name regardless of
    // case, and trims spaces around both key and value. An empty value, an absent key or a missing
    // file all give an empty string, and a 300-character value is cut to 254.
    void languageFileValues() {
        const QString path = writeLanguageFile("[Msg]\n15030=wrong section\n"
                                               "[chbatch]\n15030 =   Off  \n15031=\n"
                                               "29000=" +
                                               QByteArray(300, 'x') + "\n");
        QCOMPARE(LanguageTextFrom(path, 15030), QStringLiteral("Off"));
        QCOMPARE(LanguageTextFrom(path, 15031), QString());
        QCOMPARE(LanguageTextFrom(path, 15032), QString());
        QCOMPARE(LanguageTextFrom(path, 29000).size(), 254);
        QCOMPARE(LanguageTextFrom(path + ".missing", 15030), QString());
    }

    // Every identifier the batch channel editor labels or fills a list with.
    void shippedLanguageFilesHoldTheBatchEditorTexts() {
        // The individual ids plus the ranges 29000–29030, 29040–29046 and 29050–29060 must each
        // have non-empty text in both languages.
        QList<long> ids = {15030, 15031, 15032, 15034, 15035, 15037, 15038, 15039,
                           15040, 15042, 15043, 15044, 15046, 15050, 15051, 29099};
        for (long id = 29000; id <= 29030; ++id)
            ids << id;
        for (long id = 29040; id <= 29046; ++id)
            ids << id;
        for (long id = 29050; id <= 29060; ++id)
            ids << id;
        for (int language : {1, 2}) {
            State().LanguageIndex = language;
            for (long id : ids)
                QVERIFY2(!LanguageText(id).isEmpty(),
                         qPrintable(QStringLiteral("%1 in language %2").arg(id).arg(language)));
        }
        // Spot values confirm that 15044 and 15046 are not swapped, and that the language switch
        // takes effect.
        State().LanguageIndex = 1;
        QCOMPARE(LanguageText(15044), QStringLiteral("Low"));
        QCOMPARE(LanguageText(15046), QStringLiteral("High"));
        State().LanguageIndex = 2;
        QCOMPARE(LanguageText(15046), QStringLiteral("高"));
    }
};

QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
