// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printable record of a design: the cycle, its inputs with their units, the
// control panel with its flags, the results, the points table and, where the
// caller has them, the column's plates, the cycle's schematic and its diagram,
// the second-law figures of a computed cycle and the performance map.
// Built as a small HTML document (the subset a rich-text printer lays out); the
// window prints it.

#include <string>
#include <vector>

namespace kelvara {

class TMainFlow;

struct TReportExtras {
    std::string date;          // when the report is made, as shown
    std::string diagramImage;  // name of the diagram picture in the document ("" for none)
    // The column's plate table (header row first), ammonia-water with the column option.
    std::vector<std::vector<std::string>> plates;
    std::string schematicImage;  // name of the cycle's schematic in the document ("" for none)
    // Shapes of the two pictures, width over height.
    double diagramAspect = 0.75, schematicAspect = 0.6;
    // The performance map when one was computed: its picture's name ("" for
    // none), shape and what it shows in words.
    std::string mapImage;
    double mapAspect = 1.4;
    std::string mapCaption;
    // The bars of the exergy destroyed per component: the picture's name ("" for none) and shape.
    std::string secondLawImage;
    double secondLawAspect = 2;
};

std::string ReportHtml(const TMainFlow& flow, const TReportExtras& extras);

// The project file the window shows, as its full path ("" when the window
// shows none: nothing opened or saved, or another cycle chosen since).
std::string ProjectFileText(const TMainFlow& flow);

// Rows and columns of a table that hold nothing but blanks (the header row
// and column aside) left out.
std::vector<std::vector<std::string>> WithoutEmptyLines(std::vector<std::vector<std::string>> rows);

// Whether a table and the heading over it should start on a new page, from
// where they lie once laid out on pages pageHeight tall (the same unit, from
// the top of the first page): a table that fits on a page is not split, and
// a longer one keeps its heading, its header and its first rows together.
// headingTop is the top of the heading (the table's top when it has none);
// firstRowsBottom the bottom of its header and first two rows.
bool StartsOnNewPage(double headingTop, double firstRowsBottom, double tableBottom, double pageHeight);

// The plate table of the column (header row first) of an ammonia-water cycle
// with the column option, as the column window shows it; empty without one.
std::vector<std::vector<std::string>> ReportPlateRows(TMainFlow& flow);

}  // namespace kelvara
