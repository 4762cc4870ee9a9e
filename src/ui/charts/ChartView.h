// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one chart widget of the program: draws a TChart (Chart.h) with
// QCustomPlot on its fixed extent, shows the (x, y) under the mouse in a small
// status line, zooms with the wheel, pans by dragging, returns to the fixed
// extent on a double click, and offers "Exporter l'image…" (PNG, JPG, PDF or
// SVG after the file's extension; a PNG or JPG at the size and resolution
// asked for) and "Copier" on a right click.

#include <QPicture>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/charts/Chart.h"
#include "windows/ImageFile.h"

class QCustomPlot;
class QCPColorScale;
class QCPLayoutGrid;
class QCPTextElement;
class QLabel;
class QMenu;

namespace kelvara {

// What the plot holds, read back from it (for the views' tests).
struct TDrawnCurve {
    QString name;
    int points = 0;
    QString legend;  // its legend entry's text; empty when it has none
};
struct TDrawnLabel {
    QString text;
    double x = 0, y = 0;  // plot coordinates
    bool visible = false;
    QRectF box;  // pixels, in the plot widget
};
struct TDrawn {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // axis ranges now
    QString xTitle, yTitle;
    std::vector<TDrawnCurve> curves;  // in drawing order
    std::vector<TDrawnLabel> labels;  // in drawing order
    QRectF legend;                    // pixels; empty without a legend
    QRectF axes;                      // the axes' rectangle in the plot widget, pixels
    QString caption;                  // shown under the plot; empty for none
    int gridCells = 0;                // cells of the colour grid drawn
    QString scaleTitle;               // its colour scale's title
};

class TChartView : public QWidget {
    Q_OBJECT

public:
    explicit TChartView(QWidget* parent = nullptr);
    ~TChartView() override;

    // Clears the plot and draws chart. A chart with another fixed extent than
    // the one drawn before is shown on its extent; with the same extent the
    // view the user zoomed or panned to stays.
    void Draw(TChart chart);

    // Back to the chart's fixed extent (what a double click does).
    void RestoreExtent();
    // Writes the picture as the plot shows it now, in the format of the
    // name's extension (PNG, JPG, PDF, SVG; ".png" added to a name without
    // one). False when nothing was written: an unknown extension, or a file
    // that could not be written.
    bool Export(const QString& path);
    // The same, a PNG or JPG made size.width × size.height pixels, laid out
    // for its resolution (windows/ImageFile.h); PDF and SVG as above.
    bool Export(const QString& path, const TImageSize& size);
    // The picture as the plot shows it now, recorded as vectors to be drawn on
    // any device (the PDF report), clipped as on screen; a plot not laid out
    // yet is drawn at the size unlaidOut (pixels). Empty when it cannot be made.
    QPicture Picture(QSize unlaidOut = QSize(602, 691));
    // Puts the picture on the clipboard.
    void CopyToClipboard();

    // "Exporter l'image…" asks this for the file name (empty: cancelled). The
    // default is the toolkit's save dialog; tests put their own.
    using TFileDialog = std::function<QString(QWidget* parent)>;
    void SetFileDialog(TFileDialog dialog) { fileDialog_ = std::move(dialog); }
    // Then, for a PNG or JPG, this for its size, starting from the size used
    // last (nothing: cancelled). The default is TImageSizeDialog; tests put
    // their own.
    using TSizeDialog = std::function<std::optional<TImageSize>(QWidget* parent, const TImageSize& initial)>;
    void SetSizeDialog(TSizeDialog dialog) { sizeDialog_ = std::move(dialog); }
    // The settings file where the size of the pictures exported last is kept
    // (group "Images"); without one, each export starts from the default size.
    static void SetImageSettings(const QString& iniPath);
    static TImageSize StoredImageSize();
    static void StoreImageSize(const TImageSize& size);
    // Runs what the menu's entries do as one action of the program's window,
    // so that a message it shows comes when it ends, also inside a modal
    // window opened by another action. The program sets it once; by default
    // the entry simply runs.
    using TActionRunner = std::function<void(QWidget* view, const std::function<void()>& action)>;
    static void SetActionRunner(TActionRunner runner);
    // The right-click menu, built afresh for each click (for tests: its actions).
    QMenu* ContextMenu();
    // Runs "Exporter l'image…": the dialog, then the picture in the format of
    // the extension typed (a name without one takes the filter's), a PNG or
    // JPG at the size then asked for, which is kept for the next export. An
    // unknown extension or a failed write is said as a message. The file
    // written, or empty.
    QString ExportWithDialog();

    // Where set, what the cursor readout and the tooltip say at (x, y) in
    // place of the two coordinates (a map's cell under the cursor).
    std::function<QString(double x, double y)> PointText;
    // A left click that did not drag, at (x, y) in plot coordinates.
    std::function<void(double x, double y)> Clicked;

    // The cursor readout ("" while the mouse is outside the plot).
    QString StatusText() const;
    TDrawn Drawn() const;
    // The plot as a plain widget (for events), without QCustomPlot's header.
    QWidget* PlotWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hides the labels that overlap one drawn before them in their series and
    // keeps every label inside the plot; runs after each layout of the plot.
    void PlaceLabels();
    // Puts the legend (inside the plot or under it) and the caption where the
    // chart drawn wants them.
    void Arrange();
    // Whether the chart drawn has a legend with an entry.
    bool HasLegend() const;
    // A legend under the plot in as many columns as the plot's width takes
    // (the chart's legendColumns at most), so that a legend never makes the
    // chart, and its window, wider than one column of it.
    void FitLegend();
    // The chart's colour grid and its scale, or the scale out of the page without one.
    void DrawGrid();
    void ShowCursor(double x, double y);
    bool Write(const TImageTarget& target, const TImageSize* size = nullptr);
    // A PNG or JPG of exactly size's pixels, marked with its resolution.
    bool WriteRaster(const TImageTarget& target, const TImageSize& size);

    QCustomPlot* plot_ = nullptr;
    QLabel* status_ = nullptr;
    QCPLayoutGrid* legendBox_ = nullptr;  // holds the legend while it is under the plot
    QCPTextElement* caption_ = nullptr;   // the chart's caption, in the plot's page while it has one
    QCPColorScale* scale_ = nullptr;      // the grid's scale, in the plot's page while the chart has a grid
    QPoint pressed_;                      // where the left button went down
    TChart chart_;
    bool drawn_ = false;
    TFileDialog fileDialog_;
    TSizeDialog sizeDialog_;
    QString filterSuffix_;  // extension of the filter the last dialog showed
    struct TLabelItem;
    std::vector<std::unique_ptr<TLabelItem>> labels_;
};

}  // namespace kelvara
