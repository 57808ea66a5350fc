#include "forms/canvas.h"

#include <QImage>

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
