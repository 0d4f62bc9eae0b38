#pragma once
// The pages of the listing one after another: the frame of every page (header and footer) and
// rows of texts placed at fractions of the printable width W and height H, so that the listing
// fits any paper. Vertical positions run from the top of the printable area.
#include <QDateTime>
#include <QFont>
#include <QString>
#include <initializer_list>

class QPainter;
class QPagedPaintDevice;

namespace r4mxt::print {

// What the header of every page shows, in the language of the listing.
struct PageFrame {
    QString title;
    QString modelLabel, modelText;
    QString frequencyLabel, bandNumber;
    QString fileLabel, filePath;
    QDateTime printedAt;
};

// One text of a row: it starts at `x` and wraps before `limit` (both fractions of W).
struct Cell {
    double x;
    double limit;
    QString text;
};

inline constexpr double kTitlePoints = 25;
inline constexpr double kTextPoints = 10;

class ListingPages {
  public:
    ListingPages(QPainter& painter, QPagedPaintDevice& device, PageFrame frame);

    // Starts the next page (the first call starts page 1) and prints its header.
    void StartPage();
    // Prints the footer of the current page.
    void EndPage();

    // The row at the current position (RowTop), every cell on the same line; the position moves
    // below its tallest cell. A row that does not fit above the footer goes to a new page.
    void Row(std::initializer_list<Cell> cells, double points = kTextPoints);
    void EmptyLine(double points = kTextPoints);
    // Moves the position down by `height`, as long as it stays above the footer.
    void Skip(double height);

    double RowHeight(std::initializer_list<Cell> cells, double points = kTextPoints) const;
    double LineHeight(double points = kTextPoints) const;
    // The space left between the position and the footer.
    double SpaceLeft() const;
    int PageNumber() const { return page_; }

  private:
    QFont FontOf(double points) const;
    double Width() const;
    double Height() const;
    void Header();

    QPainter& painter_;
    QPagedPaintDevice& device_;
    PageFrame frame_;
    int page_ = 0;
    bool inHeader_ = false;
    double rowTop_ = 0;
};

} // namespace r4mxt::print
