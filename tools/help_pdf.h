#pragma once
// A help text written in Markdown, laid out on A4 pages of a PDF with the
// document's title and the page number in each page's footer.

#include <QByteArray>
#include <QString>
#include <functional>

class QPainter;
class QRectF;

namespace tarvik::help {

// Draws a page of its own in front of the text: `area` is the page's
// printable area above the footer, in device units; `dots_per_mm` converts.
using FrontPage = std::function<void(QPainter& painter, const QRectF& area, double dots_per_mm)>;

QByteArray markdown_pdf(const QString& title, const QString& markdown, const FrontPage& front_page = {});

}  // namespace tarvik::help
