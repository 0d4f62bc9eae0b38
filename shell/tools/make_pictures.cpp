// Draws the two splash pictures, StartE.jpg (English) and StartC.jpg (Chinese), into the
// folder given as the only argument.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

namespace {

// The antenna is drawn before the body and overlaps it by 4 px, so the body covers its foot. The
// keypad is 4 rows of 3 keys: columns step (width - 32) / 3 and each key is (width - 44) / 3 wide.
// For the width of 80 used below, the step is 16 and the key is 12, which leaves a 4 px gap.
void DrawRadio(QPainter& p, QRectF body) {
    p.setPen(QPen(QColor(20, 20, 25), 2));
    p.setBrush(QColor(55, 58, 66));
    p.drawRect(QRectF(body.left() + 14, body.top() - 70, 10, 74));
    p.drawRoundedRect(body, 14, 14);
    p.setBrush(QColor(150, 205, 160));
    p.drawRoundedRect(QRectF(body.left() + 14, body.top() + 22, body.width() - 28, 36), 4, 4);
    p.setBrush(QColor(85, 88, 96));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(body.left() + 16 + col * (body.width() - 32) / 3.0,
                                     body.top() + 72 + row * 24, (body.width() - 44) / 3.0, 16),
                              3, 3);
}

// Returns whether the JPG (quality 90) could be written; a painting failure is not reported
// separately.
bool DrawSplash(const QString& path, const QString& subtitle, const QString& fontFamily) {
    QImage image(480, 300, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(20, 60, 120));
    sky.setColorAt(1, QColor(10, 25, 55));
    p.fillRect(image.rect(), sky);
    p.setPen(QPen(QColor(255, 255, 255, 50), 2));
    p.setBrush(Qt::NoBrush);
    // Four arcs of radius 40, 80, 120 and 160 around (390, 60), drawn faintly above the radio's
    // antenna. QPainter takes angles in sixteenths of a degree, so each arc starts at 200 degrees
    // and spans 110.
    for (int r = 40; r <= 160; r += 40)
        p.drawArc(QRectF(390 - r, 60 - r, 2 * r, 2 * r), 200 * 16, 110 * 16);
    // The body covers x 360 to 440 and y 110 to 280, and the antenna reaches up to y 40.
    DrawRadio(p, QRectF(360, 110, 80, 170));

    p.setPen(Qt::white);
    QFont title(fontFamily, 34, QFont::Bold);
    p.setFont(title);
    p.drawText(QRectF(30, 90, 320, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ZEB_R4MXT"));
    QFont sub(fontFamily, 16);
    p.setFont(sub);
    p.setPen(QColor(200, 220, 255));
    p.drawText(QRectF(30, 150, 320, 40), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    p.setFont(QFont(fontFamily, 11));
    p.drawText(QRectF(30, 240, 320, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("R4MXT  446 - 447 MHz"));
    p.end();
    return image.save(path, "JPG", 90);
}

} // namespace

int main(int argc, char** argv) {
    // The application object is made before the argument check, because QPainter's text drawing
    // needs it once painting starts.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path()))
        return 1;
    const bool english =
        DrawSplash(folder.filePath(QStringLiteral("StartE.jpg")),
                   QStringLiteral("Radio Programming Software"), QStringLiteral("DejaVu Sans"));
    const bool chinese =
        DrawSplash(folder.filePath(QStringLiteral("StartC.jpg")), QStringLiteral("对讲机编程软件"),
                   QStringLiteral("WenQuanYi Micro Hei"));
    // Both pictures are attempted even if the first fails; the exit code is 1 if either save
    // failed.
    return english && chinese ? 0 : 1;
}
