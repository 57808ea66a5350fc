// Writes the help documents of the program folder from the texts in help/:
// each document's Markdown text becomes a PDF of the same name, the flow
// chart gets its drawing as the first page, and the read-me text is copied
// to the name the program reads.
//
//   make_help_docs <help text folder> <program folder>

#include <QGuiApplication>
#include <QString>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "common/help_documents.h"
#include "core/base/file_io.h"
#include "help_flow_chart.h"
#include "help_pdf.h"

namespace {

namespace fs = std::filesystem;

// The text of a document: its name with ".md" in place of ".pdf".
fs::path source_of(const fs::path& help_folder, std::string_view pdf_name) {
    return help_folder / fs::path(std::string(pdf_name)).replace_extension(".md");
}

bool write_document(const tarvik::HelpDocument& document, const fs::path& help_folder, const fs::path& program_folder) {
    const fs::path source = source_of(help_folder, document.file_name);
    const std::optional<std::string> markdown = tarvik::read_file(source);
    if (!markdown) {
        std::cerr << "make_help_docs: cannot read " << source << "\n";
        return false;
    }
    const bool with_chart = document.file_name == "tvk-steps.pdf";
    const QByteArray pdf = tarvik::help::markdown_pdf(
        QString::fromUtf8(document.title.data(), static_cast<qsizetype>(document.title.size())),
        QString::fromStdString(*markdown),
        with_chart ? tarvik::help::FrontPage(tarvik::help::draw_flow_chart) : nullptr);
    const fs::path target = program_folder / std::string(document.file_name);
    if (pdf.isEmpty() || !tarvik::write_file_atomically(target, std::string_view(pdf.constData(), pdf.size()))) {
        std::cerr << "make_help_docs: cannot write " << target << "\n";
        return false;
    }
    return true;
}

bool copy_read_me(const fs::path& help_folder, const fs::path& program_folder) {
    const fs::path source = help_folder / "tvk-read-me.txt";
    const std::optional<std::string> text = tarvik::read_file(source);
    const fs::path target = program_folder / std::string(tarvik::kReadMeFileName);
    if (!text || !tarvik::write_file_atomically(target, *text)) {
        std::cerr << "make_help_docs: cannot copy " << source << " to " << target << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: make_help_docs <help text folder> <program folder>\n";
        return 2;
    }
    QGuiApplication application(argc, argv);
    const fs::path help_folder = argv[1];
    const fs::path program_folder = argv[2];
    std::error_code error;
    fs::create_directories(program_folder, error);

    bool ok = copy_read_me(help_folder, program_folder);
    for (const tarvik::HelpDocument& document : tarvik::kHelpDocuments)
        ok = write_document(document, help_folder, program_folder) && ok;
    return ok ? 0 : 1;
}
