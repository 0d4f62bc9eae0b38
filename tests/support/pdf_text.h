#pragma once
// Reading a PDF back with the poppler tools (pdftotext, pdffonts): its text page by page, and
// its fonts. A tool that fails gives nothing, which the tests' expectations then catch.
#include <QByteArray>
#include <filesystem>
#include <string>
#include <vector>

namespace r4mxt::testing {

// The text of every page, with the layout kept (pdftotext -layout).
std::vector<std::string> PdfFilePages(const std::filesystem::path& pdf);
// The same for a PDF held in memory, saved as "listing.pdf" in `folder` first.
std::vector<std::string> PdfPages(const QByteArray& pdf, const std::filesystem::path& folder);
// The font table of the document (pdffonts).
std::string PdfFonts(const QByteArray& pdf, const std::filesystem::path& folder);

} // namespace r4mxt::testing
