#include "forms/canvas.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>

#include "core/support/temp_folder_test.h"
#include "forms/picture_box.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

struct PlotForm : Form {
    explicit PlotForm(Program& p) : Form(p) {
        set_client_size(4500, 3000);
        surface().set_back_colour(palette_colour(15));
        pict1.set_back_colour(palette_colour(15));
    }
    PictureBox pict1{*this, {1500, 750, 1500, 1500}};
};

// Where a widget was painted, in its window's coordinates, from the moment
// the recorder is made.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region().translated(widget_.mapTo(widget_.window(), QPoint()));
        return false;
    }

private:
    QWidget& widget_;
};

class CanvasDrawing : public testing::FormsTest {
protected:
    CanvasDrawing() { form.show(); }

    std::string png_path(const std::string& name) const { return (folder.path() / (name + ".png")).string(); }

    const testing::TempFolder folder;

    PlotForm& form = forms.get<PlotForm>();
    Canvas& canvas = form.pict1.canvas();
};

TEST_F(CanvasDrawing, KeepsEveryDrawingWithItsCoordinatesAndColours) {
    canvas.set_fore_colour(palette_colour(9));
    canvas.line(0, 750, 1500, 750);
    canvas.set_draw_width(3);
    canvas.set_draw_style(LineStyle::Dot);
    canvas.line(0, 0, 1500, 1500, palette_colour(12));
    canvas.set_draw_width(1);
    canvas.set_draw_style(LineStyle::Solid);
    canvas.filled_box(150, 150, 450, 450, colour_from_bgr(0xE1FFFF));
    canvas.circle(750, 750, 300, palette_colour(2));
    canvas.print(60, 1200, "U238");

    const auto& drawn = canvas.commands();
    ASSERT_EQ(drawn.size(), 5u);
    using Kind = DrawCommand::Kind;
    EXPECT_EQ(drawn[0].kind, Kind::Line);
    EXPECT_EQ(drawn[0].colour, palette_colour(9));
    EXPECT_EQ(drawn[0].y1, 750);
    EXPECT_EQ(drawn[1].width, 3);
    EXPECT_EQ(drawn[1].style, LineStyle::Dot);
    EXPECT_EQ(drawn[1].colour, palette_colour(12));
    EXPECT_EQ(drawn[2].kind, Kind::FilledBox);
    EXPECT_EQ(drawn[2].colour, (Rgb{255, 255, 225}));
    EXPECT_EQ(drawn[2].width, 1);
    EXPECT_EQ(drawn[3].radius, 300);
    EXPECT_EQ(drawn[4].text, "U238");
    EXPECT_EQ(drawn[4].colour, palette_colour(9));

    canvas.cls();
    EXPECT_TRUE(canvas.commands().empty());
}

TEST_F(CanvasDrawing, RendersToAPngInItsOwnTwips) {
    canvas.filled_box(150, 150, 450, 450, palette_colour(12));
    canvas.line(0, 1200, 1500, 1200, palette_colour(9));
    const std::string path = png_path("canvas");
    ASSERT_TRUE(canvas.save_png(path));

    const QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), QSize(100, 100));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(255, 0, 0));  // inside the box, 300 twips in
    EXPECT_EQ(image.pixelColor(50, 80), QColor(0, 0, 255));  // on the line at 1200 twips
    EXPECT_EQ(image.pixelColor(50, 50), QColor(255, 255, 255));
}

TEST_F(CanvasDrawing, APolylineIsOneDrawingWhoseSegmentsTestsSee) {
    Polyline curve;
    curve.add(0, 750);
    curve.add(750, 750);
    curve.add(1500, 0);
    curve.break_run();
    curve.add(1200, 1500);  // a run of its own
    curve.add(1500, 1500);
    curve.set_marks(60, 30);  // at every point of a run but its first
    canvas.set_draw_width(2);
    canvas.polyline(curve, palette_colour(9));

    ASSERT_EQ(canvas.commands().size(), 1u);
    EXPECT_EQ(canvas.commands()[0].kind, DrawCommand::Kind::Polyline);
    const std::vector<DrawCommand> lines = as_segments(canvas.commands());
    ASSERT_EQ(lines.size(), 6u);
    const double expected[6][4] = {{0, 750, 750, 750},   {750, 750, 1500, 0},   {1200, 1500, 1500, 1500},
                                   {750, 690, 750, 780}, {1500, -60, 1500, 30}, {1500, 1440, 1500, 1530}};
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].kind, DrawCommand::Kind::Line);
        EXPECT_EQ(lines[k].width, 2);
        EXPECT_EQ(lines[k].colour, palette_colour(9));
        EXPECT_EQ((std::vector<double>{lines[k].x1, lines[k].y1, lines[k].x2, lines[k].y2}),
                  (std::vector<double>(std::begin(expected[k]), std::end(expected[k]))));
    }
}

TEST_F(CanvasDrawing, ADenseCurveCoversThePixelsOfAllItsPoints) {
    // 1500 points over 100 pixels, zigzagging between 10 and 90 pixels down,
    // with a mark at each down to 6 pixels under its point.
    Polyline curve;
    for (int i = 0; i < 1500; ++i) curve.add(i, i % 2 ? 150 : 1350);
    curve.set_marks(0, 90);
    canvas.polyline(curve, palette_colour(12));
    const std::string path = png_path("dense");
    ASSERT_TRUE(canvas.save_png(path));

    const QImage image(QString::fromStdString(path));
    for (const int x : {5, 50, 95}) {
        for (const int y : {10, 50, 90, 93, 95}) EXPECT_EQ(image.pixelColor(x, y), QColor(255, 0, 0)) << x << "," << y;
        EXPECT_EQ(image.pixelColor(x, 5), QColor(255, 255, 255)) << x;
        EXPECT_EQ(image.pixelColor(x, 98), QColor(255, 255, 255)) << x;
    }
}

// A drawing added to a shown plot repaints the plot alone: Qt paints none
// of the window surface under it first, as it does under a widget that does
// not paint all its pixels, which would cost every redraw of a plot a
// repaint of the window behind it.
TEST_F(CanvasDrawing, ANewDrawingRepaintsThePlotAloneNotTheSurfaceUnderIt) {
    settle();
    QWidget& plot = *form.pict1.widget();
    PaintRecorder surface(*form.client_widget()), picture(plot);
    canvas.line(0, 750, 1500, 750, palette_colour(9));
    QElapsedTimer waited;
    waited.start();
    while (picture.painted.isEmpty() && waited.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QRect plot_in_window(plot.mapTo(plot.window(), QPoint()), plot.size());
    ASSERT_TRUE(picture.painted.intersects(plot_in_window)) << "the plot was not repainted within 10 s";
    EXPECT_FALSE(surface.painted.intersects(plot_in_window))
        << "the surface under the plot was repainted at " << surface.painted.boundingRect().x() << ","
        << surface.painted.boundingRect().y() << " " << surface.painted.boundingRect().width() << " x "
        << surface.painted.boundingRect().height();
}

TEST_F(CanvasDrawing, WindowSurfaceShowsOnlyAroundThePictureBoxes) {
    // A tick across the window at the picture's middle height: its stubs stay
    // visible left and right of the picture box, which covers the rest.
    form.surface().line(1500 - 80 * 15, 1500, 3000 + 100 * 15, 1500, palette_colour(0));
    const std::string path = png_path("window");
    ASSERT_TRUE(form.save_png(path));

    QImage image(QString::fromStdString(path));
    const QPoint client = form.client_widget()->mapTo(form.window_widget(), QPoint(0, 0));
    const int y = client.y() + 100;
    EXPECT_EQ(image.pixelColor(client.x() + 50, y), QColor(0, 0, 0));         // left stub
    EXPECT_EQ(image.pixelColor(client.x() + 150, y), QColor(255, 255, 255));  // in the picture
    EXPECT_EQ(image.pixelColor(client.x() + 250, y), QColor(0, 0, 0));        // right stub
}

}  // namespace
}  // namespace tarvik
