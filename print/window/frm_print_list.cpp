/*
 * Runs the print selection dialog: one check box per section in kPrintSections order, side buttons
 * to tick all or none, set up the page or preview, and OK and Cancel. Every action reads the ticks
 * afresh through Selection and shares the one QPrinter the dialog owns, so a page setup or printer
 * choice carries over to later previews and prints. OK prints through PrintDocument and closes the
 * dialog only when printing went through; Preview paints the listing on request and leaves the
 * dialog open. With no printer installed, output is switched to a PDF file.
 */
#include "print/window/frm_print_list.h"

#include "editors/common/ok_cancel_row.h"
#include "print/listing.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/prompts.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace r4mxt::ui {
namespace {

// Where the listing goes when this computer has no printer: a PDF beside the document (in the
// home folder for a new document), named after it.
QString PdfNameFor(const std::string& documentPath) {
    // For /data/radio.dat the PDF is /data/radio.pdf; completeBaseName drops only the last suffix,
    // so a.b.dat gives a.b.pdf.
    const QFileInfo document(QString::fromStdString(documentPath));
    const QString folder = document.isAbsolute() ? document.absolutePath() : QDir::homePath();
    return QDir(folder).filePath(document.completeBaseName() + QStringLiteral(".pdf"));
}

} // namespace

FrmPrintList::FrmPrintList(QWidget* parent)
    : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setWindowTitle(Text("print.caption"));
    // Checked once, when the dialog is built: the PDF name is fixed from the document path as it
    // is then.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(PdfNameFor(State().DocumentPath));
    }

    auto* sections = new QGroupBox;
    auto* sectionRows = new QVBoxLayout(sections);
    for (print::PrintSection section : print::kPrintSections) {
        auto* box = new QCheckBox(Text(print::SectionCaptionId(section)));
        // Indexed by the section's enum value, as PrintSelection is, so Selection can pair box and
        // tick by section.
        checks_[static_cast<std::size_t>(section)] = box;
        sectionRows->addWidget(box);
    }

    selectAll_ = new QPushButton(Text("print.SelectAll"));
    clearAll_ = new QPushButton(Text("print.ClearAll"));
    set_ = new QPushButton(Text("print.Set"));
    preview_ = new QPushButton(Text("print.Preview"));
    auto* side = new QVBoxLayout;
    for (QPushButton* button : {selectAll_, clearAll_, set_, preview_}) {
        // Not auto-default: a side button that has focus does not become the target of Enter.
        button->setAutoDefault(false);
        side->addWidget(button);
    }
    side->addStretch();

    auto* okCancel = new OkCancelRow;
    ok_ = okCancel->okButton();
    cancel_ = okCancel->cancelButton();

    auto* top = new QHBoxLayout;
    top->addWidget(sections, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(okCancel);

    connect(selectAll_, &QPushButton::clicked, this, [this] { TickAll(true); });
    connect(clearAll_, &QPushButton::clicked, this, [this] { TickAll(false); });
    connect(set_, &QPushButton::clicked, this, &FrmPrintList::CommandSetClick);
    connect(preview_, &QPushButton::clicked, this, &FrmPrintList::PreviewClick);
    connect(ok_, &QPushButton::clicked, this, &FrmPrintList::Command1Click);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

FrmPrintList::~FrmPrintList() = default;

QCheckBox* FrmPrintList::Check1(print::PrintSection section) const {
    return checks_[static_cast<std::size_t>(section)];
}

print::PrintSelection FrmPrintList::Selection() const {
    print::PrintSelection selection;
    for (print::PrintSection section : print::kPrintSections)
        selection[section] = Check1(section)->isChecked();
    return selection;
}

void FrmPrintList::TickAll(bool ticked) {
    for (QCheckBox* box : checks_)
        box->setChecked(ticked);
}

bool FrmPrintList::HasSelection() {
    if (Selection().Any())
        return true;
    Tell(this, Text("print.NoSelection"), MsgIcon::Warning);
    return false;
}

// The warning comes before any print dialog, and the dialog stays open when printing was cancelled
// or failed.
void FrmPrintList::Command1Click() {
    if (HasSelection() && PrintDocument())
        accept();
}

bool FrmPrintList::PrintDocument() {
    QPrintDialog dialog(printer_.get(), this);
    // The whole listing is printed: there are no pages to choose before it is laid out.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Any result but Accepted, as a cancelled dialog gives, stops here before anything is painted.
    if (Prompts().runModal(dialog) != QDialog::Accepted)
        return false;

    QPainter painter;
    // begin fails when the chosen printer or output file cannot be opened; nothing has been
    // painted then.
    if (!painter.begin(printer_.get())) {
        Tell(this, Text("print.Failed"), MsgIcon::Critical);
        return false;
    }
    // The time is read once, so the header of every page shows the same stamp.
    print::PaintListing(painter, *printer_, State(), Selection(), QDateTime::currentDateTime());
    // A failing end or a printer in its error state counts as a failed print, even though pages
    // were painted.
    if (!painter.end() || printer_->printerState() == QPrinter::Error) {
        Tell(this, Text("print.Failed"), MsgIcon::Critical);
        return false;
    }
    return true;
}

void FrmPrintList::PreviewClick() {
    if (!HasSelection())
        return;
    // The preview works on printer_, so settings changed in it carry over to a later print.
    QPrintPreviewDialog preview(printer_.get(), this);
    preview.setWindowTitle(Text("print.caption"));
    // Taken once, when Preview is pressed, so every repaint the preview asks for shows the same
    // ticks and the same time.
    const print::PrintSelection selection = Selection();
    const QDateTime printedAt = QDateTime::currentDateTime();
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&selection, &printedAt](QPrinter* printer) {
                // Each request gets its own painter on the preview's printer, and destroying the
                // painter ends the painting.
                QPainter painter(printer);
                print::PaintListing(painter, *printer, State(), selection, printedAt);
            });
    Prompts().runModal(preview);
}

void FrmPrintList::CommandSetClick() {
    // Changes go straight into printer_ and apply to the next preview or print.
    QPageSetupDialog setup(printer_.get(), this);
    Prompts().runModal(setup);
}

} // namespace r4mxt::ui
