#pragma once
// Window sizes and positions are kept in twips (1440 to the inch) at the screen's resolution.

class QWidget;

namespace r4mxt::ui {

double PixelsPerTwip(const QWidget* widget = nullptr);
int TwipsToPixels(int twips, const QWidget* widget = nullptr);
int PixelsToTwips(int pixels, const QWidget* widget = nullptr);

} // namespace r4mxt::ui
