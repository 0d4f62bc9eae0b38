// The print selection dialog driven through its buttons, headless: the warning when nothing is
// ticked, the print dialog cancelled and accepted (to a PDF file), a failing printer, the
// preview and the page set-up, and the dialog opened from the main window's menu and toolbar.
#include "fresh_program.h"
#include "model/channels.h"
#include "print/window/frm_print_list.h"
#include "shell/app_state.h"
#include "shell/scripted_prompter.h"
#include "support/pdf_text.h"

#include <QCheckBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace r4mxt;
using namespace r4mxt::ui;
using print::PrintSection;

namespace {

// A print dialog in which the user chooses to print into a PDF file and presses Print.
std::function<int(QDialog&)> PrintInto(const QString& pdf, QStringList* shown) {
    // Records the class name of every modal dialog. A print dialog has its printer switched to PDF
    // output at `pdf` and is accepted, so the caller goes on to print. Any other dialog is
    // rejected.
    return [pdf, shown](QDialog& dialog) {
        *shown << QString::fromLatin1(dialog.metaObject()->className());
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (!print)
            return int(QDialog::Rejected);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    };
}

// Whether a page holds a text, blanks left out of both (pdftotext drops narrow blanks).
bool Contains(const std::vector<std::string>& pages, std::size_t page, std::string text) {
    // A page index past the end counts as not found.
    if (page >= pages.size())
        return false;
    std::string shown = pages[page];
    // Spaces are removed from both the page and the sought text, so "Channel 8" matches
    // "Channel8".
    std::erase(shown, ' ');
    std::erase(text, ' ');
    return shown.find(text) != std::string::npos;
}

} // namespace

class TestPrintList : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;

    QString PdfPath() const { return QString::fromStdString((*home_ / "listing.pdf").string()); }

  private slots:
    void initTestCase() { UseTestSettings("test_print_list"); }
    // Nine channels are added out of order with the same frequency. The accepted-print test then
    // expects channel 8 on the first page and channel 9 on the second.
    void init() {
        home_ = StartBareProgram("446 - 447 MHz");
        State().LanguageIndex = 1;
        for (int number : {9, 4, 1, 8, 2, 7, 3, 6, 5})
            AddChannel(State(), number, "446.10000");
    }
    void cleanup() { home_.reset(); }

    // Checks each section's tick box after each button, over the full section list.
    void selectAllAndClearAllTickEverySection() {
        ScriptedPrompter prompter;
        FrmPrintList dialog;
        dialog.CommandSelAll()->click();
        for (PrintSection section : print::kPrintSections)
            QVERIFY(dialog.Check1(section)->isChecked());
        dialog.CommandClrAll()->click();
        for (PrintSection section : print::kPrintSections)
            QVERIFY(!dialog.Check1(section)->isChecked());
    }

    void nothingTickedWarnsAndStaysInTheDialog_data() {
        QTest::addColumn<bool>("preview");
        QTest::newRow("OK") << false;
        QTest::newRow("Preview") << true;
    }
    // Run once for the OK button and once for Preview. Either way the warning is shown and no
    // modal window is opened. The dialog stays up with a Rejected result.
    void nothingTickedWarnsAndStaysInTheDialog() {
        QFETCH(bool, preview);
        ScriptedPrompter prompter;
        FrmPrintList dialog;
        dialog.show();
        dialog.CommandClrAll()->click();
        (preview ? dialog.CommandPreview() : dialog.Command1())->click();
        QCOMPARE(prompter.texts(), QStringList{"Please select printing items."});
        QCOMPARE(prompter.messages.front().icon, MsgIcon::Warning);
        QCOMPARE(prompter.modalWindows, 0); // no print dialog, no preview
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // A rejected print dialog is not an error: no message, no PDF file, and the selection dialog
    // stays open.
    void cancelledPrintDialogLeavesTheDialogOpen() {
        ScriptedPrompter prompter;
        QStringList shown;
        prompter.onModal = [&shown](QDialog& dialog) {
            shown << QString::fromLatin1(dialog.metaObject()->className());
            return int(QDialog::Rejected);
        };
        FrmPrintList dialog;
        dialog.show();
        dialog.Check1(PrintSection::Channels)->setChecked(true);
        dialog.Command1()->click();
        QCOMPARE(shown, QStringList{"QPrintDialog"});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(prompter.messages.empty());
        QVERIFY(!QFile::exists(PdfPath()));
    }

    // Two ticked sections produce three pages. Page 1 holds eight channels, page 2 the ninth, and
    // page 3 the scan settings with the "- 3 -" page footer.
    void acceptedPrintDialogPrintsTheTickedSectionsAndCloses() {
        ScriptedPrompter prompter;
        QStringList shown;
        prompter.onModal = PrintInto(PdfPath(), &shown);
        FrmPrintList dialog;
        dialog.show();
        dialog.Check1(PrintSection::Channels)->setChecked(true);
        dialog.Check1(PrintSection::ScanInformation)->setChecked(true);
        dialog.Command1()->click();
        QCOMPARE(shown, QStringList{"QPrintDialog"});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());

        const auto pages = testing::PdfFilePages(PdfPath().toStdString());
        QCOMPARE(pages.size(), std::size_t(3)); // eight channels, one, then the scan settings
        QVERIFY(Contains(pages, 0, "Channel 8"));
        QVERIFY(Contains(pages, 1, "Channel 9"));
        QVERIFY(Contains(pages, 2, "Scan Information"));
        QVERIFY(Contains(pages, 2, "- 3 -"));
    }

    // The PDF is aimed into a folder that does not exist, so printing cannot start. Exactly one
    // critical message is expected, and the dialog stays open with a Rejected result.
    void printerThatCannotStartTellsAndStays() {
        ScriptedPrompter prompter;
        QStringList shown;
        const QString unreachable = QString::fromStdString((*home_ / "no-such-folder").string()) +
                                    QStringLiteral("/listing.pdf");
        prompter.onModal = PrintInto(unreachable, &shown);
        FrmPrintList dialog;
        dialog.show();
        dialog.CommandSelAll()->click();
        dialog.Command1()->click();
        QCOMPARE(prompter.messages.size(), std::size_t(1));
        QVERIFY(prompter.messages.front().text.startsWith("Printing failed"));
        QCOMPARE(prompter.messages.front().icon, MsgIcon::Critical);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The preview draws the same listing: here into a PDF printer in its place.
    void previewPaintsTheTickedSections() {
        ScriptedPrompter prompter;
        std::vector<std::string> pages;
        const QString pdf = PdfPath();
        prompter.onModal = [&pages, pdf](QDialog& dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
            if (!preview)
                return int(QDialog::Rejected);
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            emit preview->paintRequested(&printer);
            pages = testing::PdfFilePages(pdf.toStdString());
            return int(QDialog::Rejected);
        };
        FrmPrintList dialog;
        dialog.show();
        dialog.Check1(PrintSection::KeySetting)->setChecked(true);
        dialog.CommandPreview()->click();
        // One ticked section fits on a single page, numbered "- 1 -".
        QCOMPARE(pages.size(), std::size_t(1));
        QVERIFY(Contains(pages, 0, "Key Setting"));
        QVERIFY(Contains(pages, 0, "- 1 -"));
        QVERIFY(dialog.isVisible()); // the preview closes back into the dialog
    }

    // The dialog is never shown here; the test only checks which modal dialog the button opens.
    void setOpensThePageSetUp() {
        ScriptedPrompter prompter;
        QStringList shown;
        prompter.onModal = [&shown](QDialog& dialog) {
            shown << QString::fromLatin1(dialog.metaObject()->className());
            return int(QDialog::Rejected);
        };
        FrmPrintList dialog;
        dialog.CommandSet()->click();
        QCOMPARE(shown, QStringList{"QPageSetupDialog"});
    }

    void labelsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("channels");
        QTest::addColumn<QString>("localMessage");
        QTest::addColumn<QString>("warning");
        // Language index 1 is English and 2 is Chinese. The expected label texts are compared
        // exactly as written.
        QTest::newRow("English") << 1 << "Print List"
                                 << "Channel Infomation"
                                 << "Local Message"
                                 << "Please select printing items.";
        QTest::newRow("Chinese") << 2 << "打印列表"
                                 << "信道信息"
                                 << "本机信息"
                                 << "请选择打印项目。";
    }
    void labelsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, channels);
        QFETCH(QString, localMessage);
        QFETCH(QString, warning);
        State().LanguageIndex = language;
        ScriptedPrompter prompter;
        FrmPrintList dialog;
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(dialog.Check1(PrintSection::Channels)->text(), channels);
        QCOMPARE(dialog.Check1(PrintSection::LocalMessage)->text(), localMessage);
        // Clicking OK on a fresh dialog gives the warning, so no section is ticked when the dialog
        // is created.
        dialog.Command1()->click();
        QCOMPARE(prompter.texts(), QStringList{warning});
    }

    // With no printer installed the print dialog starts on a PDF file named after the document.
    void withoutPrintersTheListingGoesToAPdfFile() {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("this computer has a printer");
        State().DocumentPath = (*home_ / "site-a.dat").string();
        ScriptedPrompter prompter;
        FrmPrintList dialog;
        QCOMPARE(dialog.Printer().outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(dialog.Printer().outputFileName(),
                 QString::fromStdString((*home_ / "site-a.pdf").string()));
    }

    // Needs a fully started program and a shown main window. The menu action and the toolbar
    // button must both be enabled, and each trigger passes through the prompter's modal hook, so
    // two dialog names are recorded.
    void menuAndToolbarOpenTheDialog() {
        auto home = StartFreshProgram("en_US");
        ScriptedPrompter prompter;
        frmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList shown;
        prompter.onModal = [&shown](QDialog& dialog) {
            shown << QString::fromLatin1(dialog.metaObject()->className());
            return int(QDialog::Rejected);
        };
        for (QAction* action :
             {window.registryAction("mnuFilePrint"), window.toolbarButton("mnuFilePrint")}) {
            QVERIFY(action);
            QVERIFY(action->isEnabled());
            action->trigger();
        }
        QCOMPARE(shown, (QStringList{"r4mxt::ui::FrmPrintList", "r4mxt::ui::FrmPrintList"}));
    }
};

QTEST_MAIN(TestPrintList)
#include "test_print_list.moc"
