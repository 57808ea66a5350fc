#pragma once
// The widget behind a canvas: it keeps the drawing commands and renders them
// onto a backing image, only the new ones at each paint, so that a long plot
// is drawn once and repainting the window costs one copy.

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/base/colours.h"
#include "forms/draw_command.h"
#include "forms/pixel_map.h"

class QPainter;

namespace tarvik {

class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(QWidget* parent);

    void add(DrawCommand command);
    // Removes every drawing and keeps the storage of their polylines.
    void clear();
    Polyline take_spare_polyline();
    const std::vector<DrawCommand>& commands() const { return commands_; }

    Rgb background() const { return background_; }
    void set_background(Rgb colour);
    // A picture shown under the drawing; a null image removes it.
    void set_picture(const QImage& picture);
    void set_border(bool border);
    // The drawing's width in twips, spread over the columns it draws on.
    void spread_width(double twips);
    PixelMap pixel_map() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void restart_rendering();
    void render_new_commands();
    void copy_backing(QPainter& painter, const QRegion& region) const;
    bool painting_into_window() const;

    std::vector<DrawCommand> commands_;
    std::vector<Polyline> spare_polylines_;
    Rgb background_;
    QImage picture_;
    bool border_ = false;
    std::optional<double> spread_width_;
    QImage backing_;
    bool backing_stale_ = true;  // to be filled with the background before rendering
    std::size_t rendered_ = 0;
};

}  // namespace tarvik
