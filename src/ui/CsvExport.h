// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CSV exports of the windows (points table, study, map): a save dialog
// that offers the standard kind and the French spreadsheet's kind
// (common/CsvFormat.h), the one of the interface's language first, and the
// file written in the kind chosen.

#include <QString>
#include <string>
#include <utility>

#include "common/CsvFormat.h"

class QWidget;

namespace kelvara::ui {

// What a save dialog answered: the file (empty: cancelled) and the filter
// chosen with it (empty when the dialog does not say). A file alone converts
// to a target with no filter, which writes the standard kind.
struct TChosenFile {
    TChosenFile() = default;
    TChosenFile(QString chosenFile, QString chosenFilter = {})
        : file(std::move(chosenFile)), filter(std::move(chosenFilter)) {}
    QString file;
    QString filter;
};

// The filter of a kind, in the language in use: "CSV (*.csv)" for the standard kind.
QString CsvFilter(TCsvFormat format);
// Both, the kind proposed first in the language in use first, as a save
// dialog takes them (separated by ";;").
QString CsvFilters();
// The kind a filter chosen stands for (the standard kind for any other text).
TCsvFormat CsvFormatOfFilter(const QString& filter);

// The toolkit's save dialog with filters (separated by ";;"), the first one
// selected: the file and the filter chosen.
TChosenFile AskSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filters);
// The same with CsvFilters.
TChosenFile AskCsvFile(QWidget* parent, const QString& title, const QString& suggested = {});

// Writes csv (as the models write it) into target's file in the kind of its
// filter; tells the user when it cannot.
void WriteCsvExport(const TChosenFile& target, const std::string& csv);

}  // namespace kelvara::ui
