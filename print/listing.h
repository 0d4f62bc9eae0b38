#pragma once
// The print listing: the ticked sections of the document as label and value pairs, with the
// texts the windows show in the state's language. One layout for the printer, the preview and
// PDF files alike.
#include "model/program_state.h"
#include "print/print_selection.h"

#include <QByteArray>
#include <QDateTime>
#include <QPageLayout>

class QPainter;
class QPagedPaintDevice;

namespace r4mxt::print {

// Paints the ticked sections, each from a new page, onto `device` through `painter`, which is
// active on it; the first page is the device's current one. Returns the number of pages.
int PaintListing(QPainter& painter, QPagedPaintDevice& device, const ProgramState& state,
                 const PrintSelection& selection, const QDateTime& printedAt);

// The listing as a PDF document on A4 paper (or the layout given).
QByteArray ListingPdf(
    const ProgramState& state, const PrintSelection& selection, const QDateTime& printedAt,
    const QPageLayout& layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));

} // namespace r4mxt::print
