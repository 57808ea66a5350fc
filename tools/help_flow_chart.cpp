#include "help_flow_chart.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace tarvik::help {
namespace {

const QString kFamily = "DejaVu Sans";

enum class Kind { Window, Check, Output, Decision };

QColor fill_of(Kind kind) {
    switch (kind) {
        case Kind::Window:
            return QColor(214, 228, 247);
        case Kind::Check:
            return QColor(218, 240, 214);
        case Kind::Output:
            return QColor(255, 246, 200);
        case Kind::Decision:
            return QColor(250, 226, 206);
    }
    return Qt::white;
}

// Draws in millimetres from the chart's top left corner; fonts keep their
// point sizes on the device.
class Chart {
public:
    Chart(QPainter& painter, const QRectF& area, double mm) : p_(painter), origin_(area.topLeft()), mm_(mm) {
        p_.save();
    }
    ~Chart() { p_.restore(); }
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    void text(const QRectF& box, const QString& text, double points, bool bold, int flags) {
        QFont font(kFamily);
        font.setPointSizeF(points);
        font.setBold(bold);
        p_.setFont(font);
        p_.setPen(Qt::black);
        p_.drawText(at(box), flags | Qt::TextWordWrap, text);
    }

    // A box with a bold heading and its text below.
    void box(const QRectF& r, Kind kind, const QString& heading, const QString& body) {
        p_.setPen(pen(0.3));
        p_.setBrush(fill_of(kind));
        if (kind == Kind::Window)
            p_.drawRoundedRect(at(r), 2.5 * mm_, 2.5 * mm_);
        else if (kind == Kind::Output)
            draw_document_shape(r);
        else
            p_.drawRect(at(r));
        const QRectF inner = r.adjusted(1.6, 1.2, -1.6, -1.2);
        text(QRectF(inner.left(), inner.top(), inner.width(), 4.2), heading, 7.6, true,
             Qt::AlignHCenter | Qt::AlignTop);
        text(inner.adjusted(0, 4.4, 0, 0), body, 6.6, false, Qt::AlignHCenter | Qt::AlignTop);
    }

    void decision(const QPointF& centre, double width, double height, const QString& question) {
        const QPolygonF diamond{at({centre.x(), centre.y() - height / 2}), at({centre.x() + width / 2, centre.y()}),
                                at({centre.x(), centre.y() + height / 2}), at({centre.x() - width / 2, centre.y()})};
        p_.setPen(pen(0.3));
        p_.setBrush(fill_of(Kind::Decision));
        p_.drawPolygon(diamond);
        text(QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height), question, 6.8, true,
             Qt::AlignCenter);
    }

    // A line through the points with an arrow head at the last one.
    void arrow(std::initializer_list<QPointF> points, bool dashed = false) {
        std::vector<QPointF> pts;
        for (const QPointF& point : points) pts.push_back(at(point));
        QPen line = pen(0.35);
        if (dashed) line.setDashPattern({6, 4});
        p_.setPen(line);
        p_.setBrush(Qt::NoBrush);
        for (std::size_t i = 1; i < pts.size(); ++i) p_.drawLine(pts[i - 1], pts[i]);
        const QPointF tip = pts.back();
        const QPointF from = pts[pts.size() - 2];
        const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
        const double length = 2.2 * mm_, spread = 0.42;
        const QPolygonF head{tip, tip - QPointF(length * std::cos(angle - spread), length * std::sin(angle - spread)),
                             tip - QPointF(length * std::cos(angle + spread), length * std::sin(angle + spread))};
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor(40, 40, 40));
        p_.drawPolygon(head);
    }

    void label(const QPointF& point, const QString& words, int flags = Qt::AlignLeft | Qt::AlignVCenter,
               double width = 45) {
        const double height = 6;
        double left = point.x();
        if (flags & Qt::AlignRight) left -= width;
        if (flags & Qt::AlignHCenter) left -= width / 2;
        text(QRectF(left, point.y() - height / 2, width, height), words, 6.3, false, flags);
    }

private:
    QPointF at(const QPointF& point) const { return origin_ + point * mm_; }
    QRectF at(const QRectF& r) const { return QRectF(at(r.topLeft()), r.size() * mm_); }
    QPen pen(double width_mm) const { return QPen(QColor(60, 60, 60), width_mm * mm_); }

    // A sheet of paper with a wavy lower edge: what is written to a file or the clipboard.
    void draw_document_shape(const QRectF& r) {
        const double wave = 1.6;
        QPainterPath path;
        path.moveTo(at(r.topLeft()));
        path.lineTo(at(r.topRight()));
        path.lineTo(at({r.right(), r.bottom() - wave}));
        path.cubicTo(at({r.right() - r.width() / 4, r.bottom() - 2 * wave}),
                     at({r.left() + r.width() / 4, r.bottom() + wave}), at({r.left(), r.bottom() - wave}));
        path.closeSubpath();
        p_.drawPath(path);
    }

    QPainter& p_;
    QPointF origin_;
    double mm_;
};

}  // namespace

void draw_flow_chart(QPainter& painter, const QRectF& area, double dots_per_mm) {
    Chart c(painter, area, dots_per_mm);
    const double width = area.width() / dots_per_mm;

    c.text(QRectF(0, 0, width, 8), "The steps and roads of an analysis", 14, true, Qt::AlignLeft | Qt::AlignTop);

    // Start and Step 1, shared by every mode.
    c.box({40, 12, 90, 17}, Kind::Check, "Start of the program",
          "statistical tables and start_path from the program folder; from the working folder: default settings "
          "(their first line sets the mode), reference files, example data");
    c.arrow({{85, 29}, {85, 34}});
    c.box({40, 34, 90, 15}, Kind::Window, "Step 1: File selection",
          "one panel per mode; menus File, Settings or Defaults, Help");
    c.arrow({{85, 49}, {85, 53}});
    c.decision({85, 59}, 34, 12, "Mode?");
    c.arrow({{68, 59}, {42, 59}, {42, 66}});
    c.label({44, 56}, "0: trace elements");
    c.arrow({{102, 59}, {128, 59}, {128, 66}});
    c.label({126, 56}, "1: U-Pb,  3: DROM", Qt::AlignRight | Qt::AlignVCenter);

    // Trace-element road.
    c.box({2, 66, 80, 21}, Kind::Window, "Step 1, trace-element panel",
          "processing type; data file (.csv .txt .xl) or a pasted table; standard composition (.stc), standard "
          "measurement (.stm), blank (data file or .blk), dwell times (uniform or .dwe); OK");
    c.arrow({{42, 87}, {42, 91}});
    c.decision({42, 97}, 40, 12, "Process a data file?");
    c.arrow({{42, 103}, {42, 107}});
    c.label({44, 105}, "yes");
    c.box({2, 107, 80, 13}, Kind::Window, "Internal standards",
          "1 to 3 isotopes with concentration and error [ppm]; Next Step");
    c.arrow({{42, 120}, {42, 124}});
    c.box({2, 124, 80, 15}, Kind::Check, "Reference matching",
          "internal standard of every isotope; warnings on missing dwell times or isotopes missing from the "
          "reference files");
    c.arrow({{62, 97}, {86, 97}, {86, 150}, {82, 150}});
    c.label({64, 94.5}, "no");
    c.arrow({{42, 139}, {42, 143}});
    c.box({2, 143, 80, 21}, Kind::Window, "Step 2: Time selection",
          "signal: left and right clicks; blank: Shift + left and right clicks; preview of concentrations, quick "
          "results, ratio curves; noisy-blank test; Next Step");
    c.arrow({{42, 164}, {42, 168}});
    c.box({2, 168, 80, 17}, Kind::Window, "Step 3: Rejection matrix",
          "values of the selected slices; Min/Max, standard-deviation and Grubbs tests, rejection by mouse; "
          "Next Step computes the concentrations");
    c.arrow({{42, 185}, {42, 189}});
    c.decision({42, 195}, 40, 12, "Processing type?");
    c.arrow({{42, 201}, {42, 206}});
    c.label({44, 203.5}, "data file");
    c.box({2, 206, 80, 19}, Kind::Window, "Step 4: Output",
          "report: save as .txt, copy, preview; append 0_quick-results; back to Step 3, Step 2 or Step 1");
    c.arrow({{62, 195}, {88, 195}, {88, 206}});
    c.label({64, 192}, "reference file");
    c.box({88, 206, 46, 19}, Kind::Output, "New reference file", "save .stm or .blk; back to Step 1");
    c.arrow({{2, 216}, {-3, 216}, {-3, 41.5}, {40, 41.5}}, true);
    c.label({-1, 37}, "new file, standard or internal standard", Qt::AlignLeft | Qt::AlignBottom, 38);

    // U-Pb and DROM road.
    c.box({90, 66, 78, 21}, Kind::Window, "Step 1, U-Pb or DROM panel",
          "defaults file (.def); individual files, or a batch in a master file (.msf); data file or pasted table; "
          "Next Step");
    c.arrow({{128, 87}, {128, 91}});
    c.box({90, 91, 78, 15}, Kind::Check, "Isotope check",
          "Pb206, Pb207, Pb208 and U238 needed; with several Hg isotopes: which one corrects mass 204");
    c.arrow({{128, 106}, {128, 110}});
    c.box({90, 110, 78, 25}, Kind::Window, "Step 2: U-Pb window",
          "blank and signal by clicks; Hg correction, start of ablation, ratios with errors, regression to zero "
          "time, outliers, ages and concordance, concordia diagram, interval refinement");
    c.arrow({{128, 135}, {128, 139}});
    c.box({96, 139, 66, 16}, Kind::Output, "Results",
          "copy to the clipboard; append 0_summary; copy the selected slices");
    c.arrow({{168, 122}, {171, 122}, {171, 170}, {166, 170}});
    c.label({169, 146}, "batch", Qt::AlignRight | Qt::AlignVCenter);
    c.box({96, 162, 70, 23}, Kind::Output, "Batch (master file)",
          "results of each file saved into its row; next or previous file; drift correction of the standards");
    c.arrow({{96, 173.5}, {92, 173.5}, {92, 128}, {90, 128}}, true);
    c.label({93, 158.5}, "next file");

    // Legend.
    const double top = 232;
    c.box({2, top, 38, 12}, Kind::Window, "Window", "a step or a dialog");
    c.box({44, top, 38, 12}, Kind::Check, "Calculation", "checks and matching");
    c.box({86, top, 38, 12}, Kind::Output, "Result", "file or clipboard");
    c.decision({145, top + 6}, 34, 12, "Choice");
    c.arrow({{4, top + 18}, {22, top + 18}}, true);
    c.label({24, top + 18}, "way back");
}

}  // namespace tarvik::help
