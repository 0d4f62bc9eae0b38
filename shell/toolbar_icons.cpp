/*
 * Toolbar pictures are painted at run time rather than loaded from files. ToolbarIcon makes a
 * transparent 32 by 32 pixmap, turns on antialiasing and hands the painter to Draw, which picks
 * the shapes for one glyph from a switch. The helpers Sheet, Radio and Arrow paint with whatever
 * pen and brush are current and leave their own settings behind, so the order of calls inside a
 * case decides the outlines and fills. Delete and ClosePane share one red cross.
 */
#include "shell/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace r4mxt::ui {
namespace {

// Every coordinate below is a fixed pixel position inside a 32 by 32 square; changing kSize alone
// grows the pixmap but not the drawings.
constexpr int kSize = 32;
const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 245);
const QColor kBlue(40, 100, 190);
const QColor kRed(200, 50, 40);
const QColor kGreen(40, 150, 70);
const QColor kYellow(235, 190, 60);

// A page whose top-right corner is cut 6 px each way, outlined with the current pen and filled
// with paper colour.
void Sheet(QPainter& p, const QRectF& r) {
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - 6, r.top());
    path.lineTo(r.right(), r.top() + 6);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(path);
}

// A handheld radio: body, antenna and display.
void Radio(QPainter& p, qreal x) {
    // x is the body's left edge and the body is 11 px wide, so x 2 puts the radio at the left and
    // x 19 puts it at the right. The antenna rectangle sits above the body, from y 2 to 10.
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(x, 10, 11, 20), 2, 2);
    p.drawRect(QRectF(x + 2, 2, 2, 8));
    p.setBrush(QColor(150, 210, 150));
    p.drawRect(QRectF(x + 2, 13, 7, 5));
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
    p.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // A unit vector along the line; side is that vector turned a quarter turn. For {16,20} to
    // {28,20}, dir is (1,0) and side is (0,1), so the head's points are (31,20), (23,25) and
    // (23,15).
    const QPointF dir = (to - from) / std::hypot((to - from).x(), (to - from).y());
    const QPointF side(-dir.y(), dir.x());
    QPolygonF head{to + dir * 3, to - dir * 5 + side * 5, to - dir * 5 - side * 5};
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
    // Drawing the head switched the pen off, so the default ink pen is put back; the brush stays
    // in the arrow colour.
    p.setPen(QPen(kInk, 1.2));
}

void Draw(QPainter& p, ToolbarGlyph glyph) {
    // Set before the switch so every glyph starts with the same thin ink outline unless its case
    // changes it.
    p.setPen(QPen(kInk, 1.2));
    switch (glyph) {
    case ToolbarGlyph::New:
        Sheet(p, QRectF(7, 3, 18, 26));
        break;
    case ToolbarGlyph::Open:
        p.setBrush(kYellow);
        p.drawRect(QRectF(3, 9, 24, 18));
        p.setBrush(kYellow.lighter(120));
        p.drawPolygon(QPolygonF{{3, 27}, {9, 14}, {30, 14}, {27, 27}});
        break;
    case ToolbarGlyph::Save:
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(9, 18, 14, 10));
        break;
    case ToolbarGlyph::Print:
        Sheet(p, QRectF(9, 3, 14, 12));
        p.setBrush(QColor(170, 170, 175));
        p.drawRoundedRect(QRectF(3, 13, 26, 11), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(8, 21, 16, 8));
        break;
    case ToolbarGlyph::ReadRadio:
        Radio(p, 2);
        // Reading: the radio stands on the left and a green arrow points away from it.
        Arrow(p, {16, 20}, {28, 20}, kGreen);
        break;
    case ToolbarGlyph::WriteRadio:
        Radio(p, 19);
        // Writing: the radio stands on the right and a red arrow points toward it.
        Arrow(p, {4, 20}, {15, 20}, kRed);
        break;
    case ToolbarGlyph::CommSet:
        p.setBrush(QColor(90, 90, 100));
        p.drawPolygon(QPolygonF{{3, 10}, {29, 10}, {25, 22}, {7, 22}});
        p.setBrush(kYellow);
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(8.5 + i * 3.75, 14), 1.2, 1.2);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(10.5 + i * 3.75, 18), 1.2, 1.2);
        break;
    case ToolbarGlyph::Cut:
        // With no brush the two ellipses are drawn as rings, not discs.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(10, 3), QPointF(20, 21));
        p.drawLine(QPointF(22, 3), QPointF(12, 21));
        p.drawEllipse(QPointF(9, 25), 4, 4);
        p.drawEllipse(QPointF(23, 25), 4, 4);
        break;
    case ToolbarGlyph::Copy:
        Sheet(p, QRectF(4, 3, 15, 19));
        Sheet(p, QRectF(13, 10, 15, 19));
        break;
    case ToolbarGlyph::Paste:
        p.setBrush(QColor(160, 110, 60));
        p.drawRoundedRect(QRectF(4, 5, 19, 24), 2, 2);
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(QRectF(9, 3, 9, 5));
        Sheet(p, QRectF(14, 12, 14, 17));
        break;
    case ToolbarGlyph::Delete:
    case ToolbarGlyph::ClosePane:
        p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
        break;
    case ToolbarGlyph::About:
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(3, 3, 26, 26));
        // The pen is turned off so the white dot and bar have no dark outline.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 10), 2.2, 2.2);
        p.drawRoundedRect(QRectF(14, 14, 4, 11), 1, 1);
        break;
    }
}

} // namespace

QIcon ToolbarIcon(ToolbarGlyph glyph) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, glyph);
    // The painter is ended before the pixmap is handed to QIcon, so the drawing is finished and
    // the pixmap is no longer in use by the painter.
    painter.end();
    return QIcon(pixmap);
}

} // namespace r4mxt::ui
