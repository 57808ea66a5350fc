#pragma once
// The program's message texts and file filters as Qt's dialogs want them.

#include <QString>
#include <QStringList>
#include <string>

namespace tarvik {

// Line breaks written as CR LF or CR alone become LF.
QString display_text(const std::string& text);

// "description|pattern|description|pattern" to Qt name filters, one per pair,
// each "description (patterns)". Patterns separated by ";" are listed with
// blanks, and "*.*" matches every file name, with or without a dot.
QStringList name_filters(const std::string& filter);

}  // namespace tarvik
