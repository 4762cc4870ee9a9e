#pragma once
// The printable record of a design: the cycle, its inputs with their units, the
// control panel with its flags, the results, the points table and, where the
// caller has them, the diagram and the column's plates. Built as a small HTML
// document (the subset a rich-text printer lays out); the window prints it.

#include <string>
#include <vector>

namespace kelvara {

class TMainFlow;

struct TReportExtras {
    std::string date;         // when the report is made, as shown
    std::string projectFile;  // the project last opened or saved ("" when none)
    std::string diagramImage; // name of the diagram picture in the document ("" for none)
    // The column's plate table (header row first), ammonia-water with the column option.
    std::vector<std::vector<std::string>> plates;
};

std::string ReportHtml(const TMainFlow& flow, const TReportExtras& extras);

// The plate table of the column (header row first) of an ammonia-water cycle
// with the column option, as the column window shows it; empty without one.
std::vector<std::vector<std::string>> ReportPlateRows(TMainFlow& flow);

}  // namespace kelvara
