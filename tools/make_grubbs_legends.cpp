// Writes the legends of the Grubbs test into the program folder, one per
// range of selected slices (grubbs-01.png .. grubbs-03.png): the colour that
// marks each level, with its per cent. The marks of every range use all five
// levels, whichever of them the range's list offers for the rejection.
//
//   make_grubbs_legends <program folder>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/base/file_io.h"
#include "core/rejection/grubbs_levels.h"
#include "forms/twips.h"

namespace {

namespace fs = std::filesystem;

// The legend box of the Step 3 window, in twips.
constexpr double kLegendWidth = 2652;
constexpr double kLegendHeight = 492;

QColor qcolor(tarvik::Rgb c) { return QColor(c.r, c.g, c.b); }

QImage draw_legend() {
    QImage image(tarvik::to_pixels(kLegendWidth), tarvik::to_pixels(kLegendHeight), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const int column = image.width() / static_cast<int>(tarvik::grubbs_levels().size());
    int left = 0;
    for (const tarvik::GrubbsLevel& level : tarvik::grubbs_levels()) {
        const QRect box(left + column / 2 - 7, 3, 14, 11);
        painter.fillRect(box, qcolor(level.mark));
        painter.setPen(Qt::black);
        painter.drawRect(box);
        painter.drawText(QRect(left, 16, column, image.height() - 16), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(level.percent) + " %");
        left += column;
    }
    return image;
}

bool write_legend(const tarvik::GrubbsLegend& legend, const fs::path& folder) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const fs::path target = folder / std::string(legend.file);
    if (!draw_legend().save(&buffer, "PNG") ||
        !tarvik::write_file_atomically(target, std::string_view(png.constData(), png.size()))) {
        std::cerr << "make_grubbs_legends: cannot write " << target << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: make_grubbs_legends <program folder>\n";
        return 2;
    }
    QGuiApplication application(argc, argv);
    const fs::path folder = argv[1];
    std::error_code error;
    fs::create_directories(folder, error);
    bool ok = true;
    for (const tarvik::GrubbsLegend& legend : tarvik::grubbs_legends()) ok = write_legend(legend, folder) && ok;
    return ok ? 0 : 1;
}
