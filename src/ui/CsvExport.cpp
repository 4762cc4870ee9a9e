// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CsvExport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileDialog>

#include "ui/Language.h"
#include "ui/ReportExport.h"

namespace kelvara::ui {

// The standard filter is one fixed text in every language; only the French one goes through
// translation.
QString CsvFilter(TCsvFormat format) {
    if (format == TCsvFormat::Standard) return QStringLiteral("CSV (*.csv)");
    return QCoreApplication::translate("CsvExport", "CSV français : point-virgule et virgule décimale (*.csv)");
}

// CsvFormatsOffered puts the kind of the current language first, and the dialog selects the first
// filter.
QString CsvFilters() {
    const auto offered = CsvFormatsOffered(CurrentLanguage() == TLanguage::French);
    return CsvFilter(offered[0]) + QStringLiteral(";;") + CsvFilter(offered[1]);
}

// Compared against the French filter in the current language; any other text, an empty filter
// included, means the standard kind.
TCsvFormat CsvFormatOfFilter(const QString& filter) {
    return filter == CsvFilter(TCsvFormat::French) ? TCsvFormat::French : TCsvFormat::Standard;
}

// The dialog writes the selected filter into chosen; a cancelled dialog gives an empty file.
TChosenFile AskSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filters) {
    QString chosen;
    QString file = QFileDialog::getSaveFileName(parent, title, suggested, filters, &chosen);
    return {std::move(file), std::move(chosen)};
}

TChosenFile AskCsvFile(QWidget* parent, const QString& title, const QString& suggested) {
    return AskSaveFile(parent, title, suggested, CsvFilters());
}

// CsvIn converts the text to the chosen kind before WriteExportFile writes its bytes.
void WriteCsvExport(const TChosenFile& target, const std::string& csv) {
    WriteExportFile(target.file, QByteArray::fromStdString(CsvIn(csv, CsvFormatOfFilter(target.filter))));
}

}  // namespace kelvara::ui
