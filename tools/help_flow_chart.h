#pragma once
// The flow chart of the steps and roads of an analysis, for the first page
// of the flow-chart document.

class QPainter;
class QRectF;

namespace tarvik::help {

// Draws the chart into `area` (device units); the chart is laid out in
// millimetres and `dots_per_mm` converts.
void draw_flow_chart(QPainter& painter, const QRectF& area, double dots_per_mm);

}  // namespace tarvik::help
