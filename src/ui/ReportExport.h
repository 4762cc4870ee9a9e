#pragma once
// Writing the design report: the report's HTML laid out on A4 pages of a PDF,
// with the diagram's picture where the report names it.

#include <QImage>
#include <QString>

namespace kelvara::ui {

// Name under which the report's HTML refers to the diagram picture.
inline const char* const kDiagramImageName = "diagramme.png";

// Writes html as a PDF at path; diagram may be null (no picture). Returns ""
// when written, else why not.
QString WriteReportPdf(const QString& path, const QString& html, const QImage& diagram);

}  // namespace kelvara::ui
