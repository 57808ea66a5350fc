#include "help_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace tarvik::help {
namespace {

constexpr int kDotsPerInch = 300;
constexpr double kFooterMm = 9;
const QString kBodyFamily = "DejaVu Sans";
const QString kCodeFamily = "DejaVu Sans Mono";

bool is_code(const QTextBlock& block) {
    return block.isValid() && block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

// Tables get thin grey rules and a shaded head row; code blocks (the
// formulas) a shaded background. The layout takes these lengths in pixels
// of 96 to the inch and scales them to the device.
void style_document(QTextDocument& document) {
    constexpr double mm = 96 / 25.4;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = table->format();
        format.setBorder(1);
        format.setBorderBrush(QColor(150, 150, 150));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(0.9 * mm);
        format.setCellSpacing(0);
        format.setTopMargin(1.5 * mm);
        format.setBottomMargin(2.5 * mm);
        format.setHeaderRowCount(1);
        table->setFormat(format);
        QTextCursor cells(table->firstCursorPosition());
        cells.setPosition(table->lastPosition(), QTextCursor::KeepAnchor);
        QTextBlockFormat tight;
        tight.setTopMargin(0);
        tight.setBottomMargin(0);
        cells.mergeBlockFormat(tight);
        QTextCharFormat small;
        small.setFontPointSize(8.5);
        cells.mergeCharFormat(small);
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat head = cell.format();
            head.setBackground(QColor(225, 232, 242));
            cell.setFormat(head);
        }
    }
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!is_code(block)) continue;
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setBackground(QColor(244, 244, 238));
        format.setLeftMargin(3 * mm);
        if (!is_code(block.previous())) format.setTopMargin(1.2 * mm);
        if (!is_code(block.next())) format.setBottomMargin(1.8 * mm);
        cursor.setBlockFormat(format);
        QTextCharFormat characters;
        characters.setFontFamilies({kCodeFamily});
        characters.setFontPointSize(9);
        cursor.select(QTextCursor::BlockUnderCursor);
        cursor.mergeCharFormat(characters);
    }
}

// The device's pixels to one pixel of the layout's lengths (96 to the inch).
double device_scale(const QPaintDevice& device) { return device.logicalDpiY() / 96.0; }

// A formula (a run of code lines) split by a page end: its first block and
// how far it must move down (device units) to start on the next page.
struct SplitFormula {
    int block;
    double push;
};

std::optional<SplitFormula> first_split_formula(const QTextDocument& document, double page_height) {
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    layout.documentSize();  // lays out the whole text; the layout is lazy
    for (QTextBlock first = document.begin(); first.isValid(); first = first.next()) {
        if (!is_code(first) || is_code(first.previous())) continue;
        QTextBlock last = first;
        while (is_code(last.next())) last = last.next();
        // The lines, not the blocks: a block's rectangle includes its top margin.
        const QTextLayout& first_lines = *first.layout();
        const QTextLayout& last_lines = *last.layout();
        if (first_lines.lineCount() == 0 || last_lines.lineCount() == 0) continue;
        const double top = layout.blockBoundingRect(first).top() + first_lines.lineAt(0).y();
        const QTextLine end = last_lines.lineAt(last_lines.lineCount() - 1);
        const double bottom = layout.blockBoundingRect(last).top() + end.y() + end.height();
        const double page = std::floor(top / page_height);
        if (page == std::floor((bottom - 1) / page_height)) continue;
        if (bottom - top > page_height) continue;  // longer than a page: it must be split
        return SplitFormula{first.blockNumber(), (page + 1) * page_height - top};
    }
    return std::nullopt;
}

// The text laid out on pages of `page` size, each block of `pushes` moved
// down by its extra top margin (device units). The margins are set before
// the first layout: the layout does not follow every later change.
std::unique_ptr<QTextDocument> laid_out(const QString& markdown, QPaintDevice& device, const QSizeF& page,
                                        const std::map<int, double>& pushes) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(QFont(kBodyFamily, 10));
    document->setDocumentMargin(0);
    document->setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    style_document(*document);
    for (const auto& [number, push] : pushes) {
        const QTextBlock block = document->findBlockByNumber(number);
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(format.topMargin() + push / device_scale(device));
        QTextCursor(block).setBlockFormat(format);
    }
    document->setPageSize(page);
    return document;
}

// The text laid out so that no formula shorter than a page is split by a
// page end: such a formula moves to the next page.
std::unique_ptr<QTextDocument> paginated(const QString& markdown, QPaintDevice& device, const QSizeF& page) {
    constexpr int kMostMoves = 100;
    std::map<int, double> pushes;
    for (int moves = 0;; ++moves) {
        std::unique_ptr<QTextDocument> document = laid_out(markdown, device, page, pushes);
        const std::optional<SplitFormula> split = first_split_formula(*document, page.height());
        if (!split || split->push <= 0 || moves == kMostMoves) return document;
        pushes[split->block] += split->push;
    }
}

void draw_footer(QPainter& painter, const QRectF& page, double mm, const QString& title, int page_number,
                 int page_count) {
    painter.save();
    const double top = page.bottom() - kFooterMm * mm + 3 * mm;
    painter.setPen(QPen(QColor(150, 150, 150), 0.2 * mm));
    painter.drawLine(QPointF(page.left(), top), QPointF(page.right(), top));
    painter.setPen(QColor(90, 90, 90));
    painter.setFont(QFont(kBodyFamily, 8));
    const QRectF line(page.left(), top + 1 * mm, page.width(), 5 * mm);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, "TARVIK  \u2013  " + title);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                     QString("page %1 of %2").arg(page_number).arg(page_count));
    painter.restore();
}

void write_pdf(QIODevice& device, const QString& title, const QString& markdown, const FrontPage& front_page) {
    QPdfWriter writer(&device);
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 20, 12),
                                     QPageLayout::Millimeter));
    writer.setTitle(title);
    writer.setCreator("TARVIK");
    const double mm = kDotsPerInch / 25.4;
    const QRectF page(0, 0, writer.width(), writer.height());
    const QRectF body(0, 0, page.width(), page.height() - kFooterMm * mm);

    const std::unique_ptr<QTextDocument> text = paginated(markdown, writer, body.size());
    QTextDocument& document = *text;

    const int page_count = document.pageCount() + (front_page ? 1 : 0);
    int page_number = 1;
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    if (front_page) {
        front_page(painter, body, mm);
        draw_footer(painter, page, mm, title, page_number++, page_count);
        writer.newPage();
    }
    for (int p = 0; p < document.pageCount(); ++p) {
        if (p > 0) writer.newPage();
        painter.save();
        painter.translate(0, -p * body.height());
        document.drawContents(&painter, QRectF(0, p * body.height(), body.width(), body.height()));
        painter.restore();
        draw_footer(painter, page, mm, title, page_number++, page_count);
    }
    painter.end();
}

}  // namespace

QByteArray markdown_pdf(const QString& title, const QString& markdown, const FrontPage& front_page) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write_pdf(buffer, title, markdown, front_page);
    buffer.close();
    return bytes;
}

}  // namespace tarvik::help
