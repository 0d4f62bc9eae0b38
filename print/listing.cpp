/*
 * Lays out the listing from the ticked sections. PaintListing makes one ListingPages with the
 * header texts from FrameOf. It then calls the printer of each ticked section in kPrintSections
 * order, and each section starts and ends its own pages. ListingPdf runs the same painting into a
 * PDF writer over an in-memory buffer and returns the bytes.
 */
#include "print/listing.h"

#include "model/trim.h"
#include "print/listing_sections.h"
#include "print/print_texts.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace r4mxt::print {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The header for every page; the model text goes through TrimNul, and the band is shown as its
// index number.
PageFrame FrameOf(const ProgramState& state, const QDateTime& printedAt) {
    const int language = state.LanguageIndex;
    return {
        .title = Q(PrintText("print.Title", language)),
        .modelLabel = Q(PrintText("print.Model", language)),
        .modelText = Q(TrimNul(state.Doc.Model.ModelText.str())),
        .frequencyLabel = Q(PrintText("print.Frequency", language)),
        .bandNumber = QString::number(state.Doc.Model.BandIndex),
        .fileLabel = Q(PrintText("print.FileName", language)),
        .filePath = Q(state.DocumentPath),
        .printedAt = printedAt,
    };
}

// Each case returns the section printer's call; a value outside the enum falls through and prints
// nothing.
void PrintSectionOf(PrintSection section, ListingPages& pages, const ProgramState& state) {
    switch (section) {
    case PrintSection::Channels:
        return PrintChannels(pages, state);
    case PrintSection::FunctionSetup:
        return PrintFunctionSetup(pages, state);
    case PrintSection::KeySetting:
        return PrintKeySetting(pages, state);
    case PrintSection::ScanInformation:
        return PrintScanInformation(pages, state);
    case PrintSection::EmbeddedMessage:
        return PrintEmbeddedMessage(pages, state);
    case PrintSection::LocalMessage:
        return PrintLocalMessage(pages, state);
    }
}

} // namespace

int PaintListing(QPainter& painter, QPagedPaintDevice& device, const ProgramState& state,
                 const PrintSelection& selection, const QDateTime& printedAt) {
    ListingPages pages(painter, device, FrameOf(state, printedAt));
    for (PrintSection section : kPrintSections)
        if (selection[section])
            PrintSectionOf(section, pages, state);
    // Each StartPage adds one, so this is the page count; with no section ticked it is 0.
    return pages.PageNumber();
}

QByteArray ListingPdf(const ProgramState& state, const PrintSelection& selection,
                      const QDateTime& printedAt, const QPageLayout& layout) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        // Dots per inch; rows are placed at fractions of the device's size, so this sets fineness,
        // not layout.
        writer.setResolution(600);
        writer.setTitle(Q(PrintText("print.Title", state.LanguageIndex)));
        writer.setCreator(QStringLiteral("ZEB_R4MXT"));
        QPainter painter(&writer);
        PaintListing(painter, writer, state, selection, printedAt);
    } // the painter ends the document, then the writer lets go of the buffer
    return pdf;
}

} // namespace r4mxt::print
