#pragma once
// Writing the exports: the design report (its HTML laid out on A4 pages of a
// PDF, with the diagram's picture where the report names it) and the CSV tables.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kelvara::ui {

// Name under which the report's HTML refers to the diagram picture.
inline const char* const kDiagramImageName = "diagramme.png";

// Writes html as a PDF at path; diagram may be null (no picture). Returns ""
// when written, else why not.
QString WriteReportPdf(const QString& path, const QString& html, const QImage& diagram);

// Writes bytes into path, replacing what it held; tells the user when it cannot.
void WriteExportFile(const QString& path, const QByteArray& bytes);

}  // namespace kelvara::ui
