/*
 * Converts between twips and pixels using the widget's screen or, with no widget, the primary
 * screen. A missing screen or a non-positive DPI falls back to 96. Both directions round to the
 * nearest whole number: at 96 DPI, 1440 twips give 96 px, and 15 twips give 1 px.
 */
#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace r4mxt::ui {

double PixelsPerTwip(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return (dpi > 0 ? dpi : 96.0) / 1440.0;
}

int TwipsToPixels(int twips, const QWidget* widget) {
    return static_cast<int>(std::lround(twips * PixelsPerTwip(widget)));
}

int PixelsToTwips(int pixels, const QWidget* widget) {
    return static_cast<int>(std::lround(pixels / PixelsPerTwip(widget)));
}

} // namespace r4mxt::ui
