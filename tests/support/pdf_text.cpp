/*
 * Reads PDFs back by running the pdftotext and pdffonts tools as child processes. A PDF held in
 * memory is first written to listing.pdf in the given folder, replacing the one from an earlier
 * call. Run gives empty output on a timeout, a crash or a non-zero exit, so that PdfFilePages then
 * yields no pages and PdfFonts an empty table.
 */
#include "support/pdf_text.h"

#include <QFile>
#include <QProcess>

namespace r4mxt::testing {
namespace {

// The tool's output; empty when it could not run or failed.
std::string Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits at most 30 s; a tool that hangs counts as failed.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput().toStdString();
}

QString Saved(const QByteArray& pdf, const std::filesystem::path& folder) {
    const QString path = QString::fromStdString((folder / "listing.pdf").string());
    QFile file(path);
    // When the file cannot be written the path is still returned, and the tool then fails on it.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(pdf);
    return path;
}

} // namespace

std::vector<std::string> PdfFilePages(const std::filesystem::path& pdf) {
    const std::string text =
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
             QString::fromStdString(pdf.string()), QStringLiteral("-")});
    // Every page ends with a form feed.
    std::vector<std::string> pages;
    std::string::size_type start = 0;
    // Each page is the text up to its form feed; text after the last form feed is dropped.
    // "a\fb\f" gives {"a", "b"}, and empty output gives no pages.
    for (auto end = text.find('\f'); end != std::string::npos; end = text.find('\f', start)) {
        pages.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pages;
}

std::vector<std::string> PdfPages(const QByteArray& pdf, const std::filesystem::path& folder) {
    return PdfFilePages(Saved(pdf, folder).toStdString());
}

std::string PdfFonts(const QByteArray& pdf, const std::filesystem::path& folder) {
    return Run(QStringLiteral("pdffonts"), {Saved(pdf, folder)});
}

} // namespace r4mxt::testing
