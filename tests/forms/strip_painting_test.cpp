// Painting in strips, which keeps Qt's thread pool out of a window's paints,
// draws the same pixels: scroll bars as their style draws them, a canvas
// under other controls as its drawing stands.

#include <QApplication>
#include <QImage>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <string>

#include "forms/picture_box.h"
#include "forms/scroll_bar.h"
#include "forms/strip_painting_style.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

using StripPainting = testing::FormsTest;

QImage rendered(QWidget& widget, const QRegion& region) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image, QPoint(), region);
    return image;
}

// In every style Qt offers here, as each would be the platform's.
TEST_F(StripPainting, ScrollBarsAreDrawnAsTheirStyleDrawsThem) {
    struct Bar {
        Qt::Orientation orientation;
        QSize size;
        int value;  // of 0..100
        bool enabled;
    };
    const Bar bars[] = {
        {Qt::Vertical, {11, 417}, 40, true},     {Qt::Vertical, {17, 421}, 0, true},
        {Qt::Vertical, {17, 421}, 57, true},     {Qt::Vertical, {14, 60}, 100, true},
        {Qt::Vertical, {17, 300}, 30, false},    {Qt::Horizontal, {873, 14}, 3, true},
        {Qt::Horizontal, {1200, 17}, 100, true}, {Qt::Horizontal, {97, 97}, 50, true},
    };
    const QStringList styles = QStyleFactory::keys();
    ASSERT_FALSE(styles.isEmpty());
    for (const QString& name : styles) {
        const std::unique_ptr<QStyle> own_style(QStyleFactory::create(name));
        StripPaintingStyle strips(QStyleFactory::create(name));
        for (const Bar& b : bars) {
            const std::string what = name.toStdString() + ", " +
                                     (b.orientation == Qt::Vertical ? "vertical " : "horizontal ") +
                                     std::to_string(b.size.width()) + " x " + std::to_string(b.size.height()) + " at " +
                                     std::to_string(b.value) + (b.enabled ? "" : ", disabled");
            QScrollBar drawn_whole(b.orientation), drawn_in_strips(b.orientation);
            drawn_whole.setStyle(own_style.get());
            drawn_in_strips.setStyle(&strips);
            for (QScrollBar* bar : {&drawn_whole, &drawn_in_strips}) {
                bar->setRange(0, 100);
                bar->setPageStep(10);
                bar->setValue(b.value);
                bar->setEnabled(b.enabled);
                bar->resize(b.size);
            }
            // Whole, and with a control lying over a corner, as a zoom bar lies over a plot.
            const QRegion whole(QRect(QPoint(), b.size));
            const QRegion under_a_control = whole - QRect(b.size.width() / 2, b.size.height() / 3, 200, 40);
            for (const QRegion& region : {whole, under_a_control})
                EXPECT_TRUE(rendered(drawn_in_strips, region) == rendered(drawn_whole, region)) << what;
        }
    }
}

// The fixture makes its manager before the application; the windows still
// take the platform's own style, Fusion on the headless platform, and a
// scroll bar is painted in strips there. Run alone, as ctest runs it.
TEST_F(StripPainting, TheWindowsKeepThePlatformsStyle) {
    struct Plain : Form {
        explicit Plain(Program& p) : Form(p) {}
    };
    forms.get<Plain>();
    const auto* strips = dynamic_cast<const StripPaintingStyle*>(QApplication::style());
    ASSERT_NE(strips, nullptr);
    EXPECT_EQ(strips->baseStyle()->name().toStdString(), "fusion");
}

struct OverlaidPlot : Form {
    explicit OverlaidPlot(Program& p) : Form(p) { set_client_size(9000, 9000); }
    PictureBox plot{*this, {300, 300, 6000, 6000}};
    // Over the plot's right edge and lower part, as the zoom bars lie.
    ScrollBar bar{*this, {6000, 2700, 255, 3000}, ScrollOrientation::Vertical};
};

TEST_F(StripPainting, ACanvasUnderAnotherControlShowsItsDrawingAroundIt) {
    auto& form = forms.get<OverlaidPlot>();
    form.show();
    Canvas& canvas = form.plot.canvas();
    for (int k = 0; k < 40; ++k) canvas.filled_box(k * 150, 0, k * 150 + 75, 6000, palette_colour(k % 2 == 0 ? 9 : 12));
    canvas.line(0, 0, 6000, 6000, palette_colour(2));
    settle();

    const QImage alone = form.plot.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage window = form.window_widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect plot = form.plot.widget()->geometry();
    const QRect bar = form.bar.widget()->geometry();
    ASSERT_TRUE(plot.intersects(bar));
    int compared = 0;
    for (int y = 0; y < plot.height(); ++y) {
        for (int x = 0; x < plot.width(); ++x) {
            if (bar.contains(plot.topLeft() + QPoint(x, y))) continue;
            ASSERT_EQ(window.pixel(plot.topLeft() + QPoint(x, y)), alone.pixel(x, y)) << "at " << x << ", " << y;
            ++compared;
        }
    }
    EXPECT_GT(compared, plot.width() * plot.height() / 2);
}

}  // namespace
}  // namespace tarvik
