#include "print/listing_page.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>
#include <algorithm>

namespace r4mxt::print {
namespace {

// The footer's top, as a fraction of H; rows end above it.
constexpr double kFooterTop = 0.97;
// Between a text and the next cell of its row, as a fraction of W.
constexpr double kCellGap = 0.005;

QTextOption Wrapping() {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    // Words stay whole where they can; a file path longer than its cell breaks anywhere.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

ListingPages::ListingPages(QPainter& painter, QPagedPaintDevice& device, PageFrame frame)
    : painter_(painter), device_(device), frame_(std::move(frame)) {}

QFont ListingPages::FontOf(double points) const {
    QFont font;
    // Latin text in DejaVu Sans Condensed, narrow enough for the longest label in its fifth of
    // the width; Chinese in WenQuanYi Micro Hei. Both are TrueType, which PDF files embed.
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("WenQuanYi Micro Hei")});
    font.setPointSizeF(points);
    // Any letter spacing turns the font's ligatures off, so that "Off" stays three letters for
    // whoever copies or searches the text of a PDF; this one is far below a printer's dot.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return font;
}

double ListingPages::Width() const {
    return device_.width();
}

double ListingPages::Height() const {
    return device_.height();
}

double ListingPages::LineHeight(double points) const {
    return QFontMetricsF(FontOf(points), &device_).lineSpacing();
}

double ListingPages::RowHeight(std::initializer_list<Cell> cells, double points) const {
    painter_.setFont(FontOf(points));
    double height = LineHeight(points);
    for (const Cell& cell : cells) {
        const QRectF room(cell.x * Width(), 0, (cell.limit - cell.x - kCellGap) * Width(),
                          Height());
        height = std::max(height, painter_.boundingRect(room, cell.text, Wrapping()).height());
    }
    return height;
}

double ListingPages::SpaceLeft() const {
    return kFooterTop * Height() - rowTop_;
}

void ListingPages::Row(std::initializer_list<Cell> cells, double points) {
    const double height = RowHeight(cells, points);
    if (!inHeader_ && height > SpaceLeft()) {
        EndPage();
        StartPage();
    }
    painter_.setFont(FontOf(points));
    for (const Cell& cell : cells) {
        const QRectF room(cell.x * Width(), rowTop_, (cell.limit - cell.x - kCellGap) * Width(),
                          height);
        painter_.drawText(room, cell.text, Wrapping());
    }
    rowTop_ += height;
}

void ListingPages::EmptyLine(double points) {
    Skip(LineHeight(points));
}

void ListingPages::Skip(double height) {
    rowTop_ = std::min(rowTop_ + height, kFooterTop * Height());
}

void ListingPages::StartPage() {
    if (page_ > 0)
        device_.newPage();
    ++page_;
    rowTop_ = 0;
    Header();
}

void ListingPages::Header() {
    inHeader_ = true; // the header's own rows never break the page
    // The title in 25 points, or smaller where the paper is too narrow for it on one line.
    const double titleWidth =
        QFontMetricsF(FontOf(kTitlePoints), &device_).horizontalAdvance(frame_.title);
    const double titlePoints = std::min(kTitlePoints, kTitlePoints * 0.97 * Width() / titleWidth);
    Row({{0, 1, frame_.title}}, titlePoints);
    EmptyLine(titlePoints);

    // The date and time at three quarters of the width, moved left where they would not fit.
    const QString stamp = QLocale::c().toString(frame_.printedAt, QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral("    ") +
                          QLocale::c().toString(frame_.printedAt, QStringLiteral("HH:mm:ss"));
    const double stampWidth = QFontMetricsF(FontOf(kTextPoints), &device_).horizontalAdvance(stamp);
    const double stampX = std::clamp(1.0 - stampWidth / Width() - kCellGap, 0.0, 0.75);
    Row({{stampX, 1, stamp}});
    EmptyLine();

    constexpr double kLabelX = 0.08;
    constexpr double kValueX = 0.25;
    Row({{kLabelX, kValueX, frame_.modelLabel}, {kValueX, 1, frame_.modelText}});
    Row({{kLabelX, kValueX, frame_.frequencyLabel}, {kValueX, 1, frame_.bandNumber}});
    Row({{kLabelX, kValueX, frame_.fileLabel}, {kValueX, 1, frame_.filePath}});
    EmptyLine();
    inHeader_ = false;
}

void ListingPages::EndPage() {
    const QString number = QStringLiteral("- %1 -").arg(page_);
    painter_.setFont(FontOf(kTextPoints));
    const QFontMetricsF metrics(painter_.font(), &device_);
    const double x = (Width() - metrics.horizontalAdvance(number)) / 2;
    painter_.drawText(QPointF(x, kFooterTop * Height() + metrics.ascent()), number);
}

} // namespace r4mxt::print
