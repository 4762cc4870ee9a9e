// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the exports: the design report (its HTML laid out on A4 pages of a
// PDF, with the diagram and the schematic drawn as vectors where the report
// names them) and the CSV tables.

#include <QByteArray>
#include <QPicture>
#include <QString>
#include <vector>

namespace kelvara {
struct TReportExtras;
class TChartView;
}  // namespace kelvara

namespace kelvara::ui {

// Names under which the report's HTML refers to its pictures.
inline const char* const kDiagramImageName = "diagramme.svg";
inline const char* const kSchematicImageName = "schema.svg";
inline const char* const kMapImageName = "carte.svg";
inline const char* const kSecondLawImageName = "second-principe.svg";

// A picture of the report, named as the HTML's <img> names it: an SVG
// drawing, or (when svg is empty) a recorded one.
struct TReportPicture {
    QString name;
    QByteArray svg;
    QPicture picture;
};

// The diagram as chart draws it and the schematic of picture index (0..7;
// another index: none), with their names and shapes put into extras.
// With a performance map's chart (nullptr: none), its picture too; with the
// second-law bars' chart (nullptr: none), that one drawn as wide as the text.
std::vector<TReportPicture> ReportPictures(TChartView& chart, int schematic, TReportExtras& extras,
                                           TChartView* map = nullptr, TChartView* secondLaw = nullptr);

// Writes html as a PDF at path: the pictures are drawn as vectors in place of
// the <img> that names them; a table is not split when it fits on a page and
// keeps its heading and first rows together, its header repeated on each
// page; pages are numbered. Returns "" when written, else why not.
QString WriteReportPdf(const QString& path, const QString& html, const std::vector<TReportPicture>& pictures);

// The file an export of one format (suffix "pdf", "csv") writes for the name
// the user gave (windows/ImageFile.h, ExportTarget); "" after telling the
// user why nothing is written.
QString ExportPath(const QString& typed, const char* suffix);

// Writes bytes into path, replacing what it held; tells the user when it cannot.
void WriteExportFile(const QString& path, const QByteArray& bytes);

}  // namespace kelvara::ui
