// SPDX-License-Identifier: GPL-3.0-or-later
// The chart widget over QCustomPlot. This is the one file that includes
// qcustomplot.h (it costs about 12 s to compile).

#include "ui/charts/ChartView.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/NumberText.h"
#include "messages/Messages.h"
#include "ui/QtText.h"
#include "ui/charts/ImageSizeDialog.h"
#include "windows/ImageFile.h"

namespace kelvara {

// One point's label as drawn: the text item and where it belongs.
struct TChartView::TLabelItem {
    QCPItemText* item = nullptr;
    QString text;  // as given, blanks included (the item shows it trimmed)
    std::size_t serie = 0;
    double x = 0, y = 0;  // plot coordinates of the point
    double lift = 0;      // pixels between the point and a label above it
    TLabelLook look;
    QRectF box;  // pixels, where PlaceLabels put it
};

namespace {

using ui::Q;

QColor Colour(TRgb c) {
    return QColor(c.r, c.g, c.b, c.a);
}

QPen Pen(const TChartSerie& s, TRgb colour) {
    if (s.line == TLine::None || colour.a == 0) return QPen(Qt::NoPen);
    QPen pen(Colour(colour), s.width, s.line == TLine::Dash ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// A curve through points, in their order (QCPCurve keeps it; x may go back).
QCPCurve* AddCurve(QCustomPlot* plot, const std::vector<TPlotPoint>& points, std::size_t from,
                   std::size_t to) {
    auto* curve = new QCPCurve(plot->xAxis, plot->yAxis);
    QVector<double> t, x, y;
    for (std::size_t i = from; i < to; ++i) {
        t.push_back(static_cast<double>(i));
        x.push_back(points[i].x);
        y.push_back(points[i].y);
    }
    curve->setData(t, x, y, true);
    return curve;
}

QCPScatterStyle Marker(double size, TRgb colour) {
    if (size <= 0 || colour.a == 0) return QCPScatterStyle(QCPScatterStyle::ssNone);
    return QCPScatterStyle(QCPScatterStyle::ssDisc, Colour(colour), size);
}

// Draws one series: one curve when every point has the series colour; with
// per-point colours, one curve per run of segments of one colour (neighbouring
// runs share their boundary point) and one marker curve per colour, nothing
// for the colour "none". Only the first curve carries the legend entry.
void AddSerie(QCustomPlot* plot, const TChartSerie& s) {
    if (s.barWidth > 0) {
        // Horizontal bars: the key runs up the vertical axis, the value along x.
        auto* bars = new QCPBars(plot->yAxis, plot->xAxis);
        QVector<double> keys, values;
        for (const TPlotPoint& p : s.points) {
            keys.push_back(p.y);
            values.push_back(p.x);
        }
        bars->setData(keys, values);
        bars->setWidth(s.barWidth);
        bars->setBrush(Colour(s.colour));
        bars->setPen(QPen(Colour(s.colour).darker(130)));
        bars->setName(Q(s.legend));
        bars->setProperty("serie", Q(s.name));
        if (s.inLegend) bars->addToLegend();
        return;
    }
    std::vector<QCPCurve*> curves;
    std::vector<TRgb> colours;  // of each curve
    const std::size_t n = s.points.size();
    if (s.pointColours.size() != n || n == 0) {
        QCPCurve* c = AddCurve(plot, s.points, 0, n);
        c->setPen(Pen(s, s.colour));
        c->setScatterStyle(Marker(s.marker, s.colour));
        if (s.line == TLine::None) c->setLineStyle(QCPCurve::lsNone);
        curves.push_back(c);
        colours.push_back(s.colour);
    } else {
        // Segment i leaves point i in that point's colour.
        for (std::size_t a = 0; s.line != TLine::None && a + 1 < n;) {
            std::size_t b = a;
            while (b + 2 < n && s.pointColours[b + 1] == s.pointColours[a]) ++b;
            if (s.pointColours[a].a != 0) {
                QCPCurve* c = AddCurve(plot, s.points, a, b + 2);
                c->setPen(Pen(s, s.pointColours[a]));
                curves.push_back(c);
                colours.push_back(s.pointColours[a]);
            }
            a = b + 1;
        }
        if (s.marker > 0) {
            std::vector<TRgb> done;
            for (std::size_t i = 0; i < n; ++i) {
                const TRgb col = s.pointColours[i];
                if (col.a == 0 || std::find(done.begin(), done.end(), col) != done.end()) continue;
                done.push_back(col);
                std::vector<TPlotPoint> same;
                for (std::size_t j = i; j < n; ++j)
                    if (s.pointColours[j] == col) same.push_back(s.points[j]);
                QCPCurve* c = AddCurve(plot, same, 0, same.size());
                c->setLineStyle(QCPCurve::lsNone);
                c->setPen(QPen(Colour(col)));
                c->setScatterStyle(Marker(s.marker, col));
                curves.push_back(c);
                colours.push_back(col);
            }
        }
    }
    for (QCPCurve* c : curves) {
        c->setName(Q(s.legend));
        c->setProperty("serie", Q(s.name));
    }
    if (!s.colourLegends.empty() && s.pointColours.size() == n) {
        // One entry per colour named, for the first curve drawn in it.
        for (const auto& [colour, text] : s.colourLegends) {
            const auto it = std::find(colours.begin(), colours.end(), colour);
            if (it == colours.end()) continue;
            QCPCurve* c = curves[static_cast<std::size_t>(it - colours.begin())];
            c->setName(Q(text));
            c->addToLegend();
        }
        return;
    }
    // One legend entry per series, for its first curve.
    if (s.inLegend && !curves.empty()) curves.front()->addToLegend();
}

}  // namespace

TChartView::TChartView(QWidget* parent) : QWidget(parent) {
    plot_ = new QCustomPlot(this);
    status_ = new QLabel(this);
    QFont small = status_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    status_->setFont(small);
    status_->setMinimumHeight(QFontMetrics(small).height());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(plot_, 1);
    layout->addWidget(status_);

    plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot_->setAutoAddPlottableToLegend(false);
    plot_->setMouseTracking(true);
    plot_->installEventFilter(this);
    plot_->setContextMenuPolicy(Qt::CustomContextMenu);
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    plot_->legend->setBrush(QColor(255, 255, 255, 230));
    plot_->legend->setBorderPen(QPen(QColor(160, 160, 160)));
    plot_->legend->setRowSpacing(0);
    // The legend under the plot sits in a box of its own, whose margins keep
    // its frame (drawn on its outer edge) inside the widget.
    legendBox_ = new QCPLayoutGrid;
    legendBox_->setMargins(QMargins(2, 2, 3, 3));
    caption_ = new QCPTextElement(plot_);
    QFont note = plot_->font();
    note.setPixelSize(11);
    note.setItalic(true);
    caption_->setFont(note);
    caption_->setTextFlags(Qt::AlignRight | Qt::AlignVCenter);
    caption_->setMargins(QMargins(4, 0, 8, 2));

    scale_ = new QCPColorScale(plot_);
    scale_->setType(QCPAxis::atRight);
    scale_->setBarWidth(14);
    scale_->axis()->setPadding(6);
    // The scale as tall as the axes.
    auto* group = new QCPMarginGroup(plot_);
    plot_->axisRect()->setMarginGroup(QCP::msBottom | QCP::msTop, group);
    scale_->setMarginGroup(QCP::msBottom | QCP::msTop, group);

    connect(plot_, &QCustomPlot::afterLayout, this, [this] { PlaceLabels(); });
    connect(plot_, &QCustomPlot::mousePress, this, [this](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton) pressed_ = e->position().toPoint();
    });
    connect(plot_, &QCustomPlot::mouseRelease, this, [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        if (e->button() != Qt::LeftButton || !Clicked || (p - pressed_).manhattanLength() > 3 ||
            !plot_->axisRect()->rect().contains(p))
            return;
        Clicked(plot_->xAxis->pixelToCoord(p.x()), plot_->yAxis->pixelToCoord(p.y()));
    });
    connect(plot_, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent*) { RestoreExtent(); });
    connect(plot_, &QCustomPlot::mouseMove, this, [this](QMouseEvent* e) {
        const QPointF p = e->position();
        if (plot_->axisRect()->rect().contains(p.toPoint()))
            ShowCursor(plot_->xAxis->pixelToCoord(p.x()), plot_->yAxis->pixelToCoord(p.y()));
        else {
            status_->clear();
            plot_->setToolTip(QString());
        }
    });
    connect(plot_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ContextMenu()->popup(plot_->mapToGlobal(pos)); });

    fileDialog_ = [this](QWidget* parent) {
        QString chosen;
        const QString path = QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("ChartView", "Exporter l'image"), QString(),
            QCoreApplication::translate(
                "ChartView", "Image PNG (*.png);;Image JPEG (*.jpg *.jpeg);;Document PDF (*.pdf);;Image SVG (*.svg)"),
            &chosen);
        // A name typed without an extension takes that of the filter shown.
        if (const qsizetype star = chosen.indexOf(QStringLiteral("*.")); star >= 0)
            filterSuffix_ = chosen.mid(star + 2).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(')'));
        return path;
    };
    sizeDialog_ = [](QWidget* parent, const TImageSize& initial) {
        return TImageSizeDialog::Ask(parent, initial);
    };
}

TChartView::~TChartView() {
    // Outside the page, the legend's box is ours (and then empty).
    if (!legendBox_->layout()) delete legendBox_;
    if (!scale_->layout()) delete scale_;
}

bool TChartView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plot_ && event->type() == QEvent::Leave) status_->clear();
    // Before the plot lays itself out at its new size.
    if (watched == plot_ && event->type() == QEvent::Resize) FitLegend();
    return QWidget::eventFilter(watched, event);
}

void TChartView::Draw(TChart next) {
    const bool sameExtent = drawn_ && next.xmin == chart_.xmin && next.xmax == chart_.xmax &&
                            next.ymin == chart_.ymin && next.ymax == chart_.ymax && next.y2 == chart_.y2 &&
                            next.y2min == chart_.y2min && next.y2max == chart_.y2max;
    drawn_ = true;
    chart_ = std::move(next);
    const TChart& chart = chart_;
    plot_->clearItems();
    plot_->clearPlottables();
    labels_.clear();

    plot_->xAxis->setLabel(Q(chart.xTitle));
    plot_->yAxis->setLabel(Q(chart.yTitle));
    auto setTicks = [](QCPAxis* axis, const std::vector<std::pair<double, std::string>>& ticks) {
        if (ticks.empty()) {
            if (axis->ticker().dynamicCast<QCPAxisTickerText>())
                axis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        } else {
            QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
            for (const auto& [value, text] : ticks) ticker->addTick(value, Q(text));
            axis->setTicker(ticker);
        }
        // Categories have no grid line of their own.
        axis->grid()->setVisible(ticks.empty());
    };
    setTicks(plot_->yAxis, chart.yTicks);
    setTicks(plot_->xAxis, chart.xTicks);
    plot_->yAxis2->setVisible(chart.y2);
    plot_->yAxis2->setLabel(Q(chart.y2Title));
    // No empty box where no series has an entry (a study with nothing plotted).
    plot_->legend->setVisible(HasLegend());
    caption_->setText(Q(chart.caption));
    Arrange();
    DrawGrid();
    for (std::size_t si = 0; si < chart.series.size(); ++si) {
        const TChartSerie& s = chart.series[si];
        const int before = plot_->plottableCount();
        AddSerie(plot_, s);
        if (s.onY2)
            for (int i = before; i < plot_->plottableCount(); ++i)
                plot_->plottable(i)->setValueAxis(plot_->yAxis2);
        QFont font = plot_->font();
        font.setPixelSize(s.labels.pixelSize);
        font.setBold(s.labels.bold);
        for (const TPlotPoint& p : s.points) {
            if (p.label.empty()) continue;
            auto label = std::make_unique<TLabelItem>();
            label->item = new QCPItemText(plot_);
            label->text = Q(p.label);
            label->item->setText(label->text.trimmed());
            label->item->setFont(font);
            label->item->setColor(Colour(s.labels.colour));
            const int pad = s.labels.padding;
            label->item->setPadding(QMargins(pad, pad, pad, pad));
            if (s.labels.box) {
                label->item->setBrush(Qt::white);
                label->item->setPen(Qt::NoPen);
            }
            label->item->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Kept inside the plot by PlaceLabels, so never cut by its edge.
            label->item->setClipToAxisRect(false);
            label->serie = si;
            label->x = p.x;
            label->y = p.y;
            label->lift = s.marker > 0 ? s.marker / 2 + 1 : 0;
            label->look = s.labels;
            labels_.push_back(std::move(label));
        }
    }
    FitLegend();
    if (sameExtent)
        plot_->replot();
    else
        RestoreExtent();
}

bool TChartView::HasLegend() const {
    return chart_.legend && std::any_of(chart_.series.begin(), chart_.series.end(),
                                        [](const TChartSerie& s) { return s.inLegend; });
}

void TChartView::FitLegend() {
    const bool below = HasLegend() && chart_.legendPlace == TLegendPlace::Below;
    if (!below) {
        plot_->setMinimumWidth(0);
        return;
    }
    QCPLegend* legend = plot_->legend;
    const auto wrap = [legend](int columns) {
        if (legend->wrap() == columns) return;
        legend->setWrap(columns);
        legend->setFillOrder(QCPLegend::foColumnsFirst, true);
    };
    // The chart may be as narrow as its legend in one column; wider, it takes
    // as many columns as fit, up to the chart's own.
    wrap(1);
    plot_->setMinimumWidth(plot_->plotLayout()->minimumOuterSizeHint().width());
    int columns = std::max(1, chart_.legendColumns);
    for (; columns > 1; --columns) {
        wrap(columns);
        if (legendBox_->minimumOuterSizeHint().width() <= plot_->width()) break;
    }
    wrap(columns);
}

void TChartView::DrawGrid() {
    QCPLayoutGrid* page = plot_->plotLayout();
    // Out of the page the scale still draws a speck at its corner.
    scale_->setVisible(chart_.grid.has_value());
    if (!chart_.grid) {
        if (scale_->layout() == page) {
            page->take(scale_);
            page->simplify();
        }
        return;
    }
    const TChartGrid& g = *chart_.grid;
    const int nx = static_cast<int>(g.xs.size()), ny = static_cast<int>(g.ys.size());
    if (nx < 1 || ny < 1 || g.values.size() != g.xs.size() * g.ys.size()) return;
    auto* map = new QCPColorMap(plot_->xAxis, plot_->yAxis);
    map->setProperty("grid", true);
    map->data()->setSize(nx, ny);
    map->data()->setRange(QCPRange(g.xs.front(), g.xs.back()), QCPRange(g.ys.front(), g.ys.back()));
    double lo = 0, hi = 0;
    bool any = false;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const std::size_t k = static_cast<std::size_t>(i) * g.ys.size() + static_cast<std::size_t>(j);
            const double v = g.values[k];
            map->data()->setCell(i, j, v);
            if (k < g.shown.size() && !g.shown[k]) map->data()->setAlpha(i, j, 0);
            if (std::isnan(v)) continue;
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
    if (!any) lo = 0, hi = 1;
    if (hi <= lo) hi = lo + 1;
    QCPColorGradient gradient(QCPColorGradient::gpJet);
    gradient.setNanHandling(QCPColorGradient::nhNanColor);
    gradient.setNanColor(Colour(g.invalid));
    map->setGradient(gradient);
    map->setInterpolate(false);
    if (scale_->layout() != page) page->addElement(0, 1, scale_);
    map->setColorScale(scale_);
    scale_->setGradient(gradient);
    scale_->setDataRange(QCPRange(lo, hi));
    scale_->axis()->setLabel(Q(g.scaleTitle));
}

void TChartView::Arrange() {
    QCPLayoutGrid* grid = plot_->plotLayout();
    QCPLayoutInset* inset = plot_->axisRect()->insetLayout();
    QCPLegend* legend = plot_->legend;
    // Out of the page's grid, then back in the places this chart wants.
    for (QCPLayoutElement* e :
         {static_cast<QCPLayoutElement*>(legendBox_), static_cast<QCPLayoutElement*>(caption_)})
        if (e->layout() == grid) grid->take(e);
    grid->simplify();
    auto addRow = [grid](QCPLayoutElement* e) {
        const int row = grid->rowCount();
        grid->addElement(row, 0, e);
        // Its own height, no share of the plot's.
        grid->setRowStretchFactor(row, 0.001);
    };
    // A legend without entries takes no row under the plot: empty, its box
    // would hold the plot to its own small width.
    const bool below = HasLegend() && chart_.legendPlace == TLegendPlace::Below;
    if (below) {
        if (legend->layout() == inset) inset->take(legend);
        if (legend->layout() != legendBox_) legendBox_->addElement(0, 0, legend);
        legend->setFillOrder(QCPLegend::foColumnsFirst, false);
        legend->setWrap(std::max(1, chart_.legendColumns));
        legend->setMargins(QMargins(7, 2, 7, 2));
        addRow(legendBox_);
    } else {
        if (legend->layout() == legendBox_) {
            legendBox_->take(legend);
            legendBox_->simplify();
        }
        if (legend->layout() != inset) inset->addElement(legend, Qt::AlignTop | Qt::AlignLeft);
        legend->setWrap(0);
        legend->setFillOrder(QCPLegend::foRowsFirst, false);
        legend->setMargins(QMargins(7, 5, 7, 4));
        const int index = inset->elements(false).indexOf(legend);
        inset->setInsetAlignment(index, chart_.legendPlace == TLegendPlace::TopRight
                                            ? Qt::AlignTop | Qt::AlignRight
                                            : Qt::AlignTop | Qt::AlignLeft);
    }
    if (!chart_.caption.empty()) addRow(caption_);
}

void TChartView::RestoreExtent() {
    plot_->xAxis->setRange(chart_.xmin, chart_.xmax);
    plot_->yAxis->setRange(chart_.ymin, chart_.ymax);
    if (chart_.y2) plot_->yAxis2->setRange(chart_.y2min, chart_.y2max);
    plot_->replot();
}

void TChartView::PlaceLabels() {
    const QRectF area = plot_->axisRect()->rect();
    // What a label must not cover: the labels shown so far, in every series,
    // and the legend when it sits inside the plot.
    std::vector<QRectF> taken;
    if (plot_->legend->visible() && plot_->legend->layout() == plot_->axisRect()->insetLayout())
        taken.push_back(plot_->legend->outerRect());
    std::size_t serie = static_cast<std::size_t>(-1);
    std::optional<QFontMetricsF> metrics;  // of the series' label font
    const QCPAxis* yAxis = plot_->yAxis;
    for (const auto& l : labels_) {
        if (l->serie != serie) {
            serie = l->serie;
            metrics.emplace(l->item->font(), plot_);
            yAxis = chart_.series[serie].onY2 ? plot_->yAxis2 : plot_->yAxis;
        }
        const QPointF p(plot_->xAxis->coordToPixel(l->x), yAxis->coordToPixel(l->y));
        const QFontMetricsF& fm = *metrics;
        const double pad = l->look.padding;
        // The box of the whole text, blanks included; each place then keeps
        // the part behind the glyphs.
        const QSizeF text = fm.boundingRect(QRectF(), Qt::TextDontClip, l->text).size();
        const QRectF whole(QPointF(), text + QSizeF(2 * pad, 2 * pad));
        const QString trimmed = l->item->text();
        const double lead = fm.horizontalAdvance(l->text.left(l->text.indexOf(trimmed)));
        const double glyphs = fm.horizontalAdvance(trimmed) + 2 * pad;
        const double gap = l->lift + 2;

        // The places to try, best first.
        std::vector<QRectF> places;
        // Within the plot, so that no edge cuts it.
        auto inside = [&](QRectF r) {
            if (r.right() > area.right()) r.moveRight(area.right());
            if (r.left() < area.left()) r.moveLeft(area.left());
            if (r.top() < area.top()) r.moveTop(area.top());
            if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
            return r;
        };
        auto add = [&](QRectF r) {
            r.setLeft(r.left() + lead);
            r.setWidth(glyphs);
            places.push_back(inside(r));
        };
        QRectF r = whole;
        switch (l->look.place) {
            case TLabelPlace::Above: {
                r.moveCenter(QPointF(p.x(), p.y() - l->lift - r.height() / 2));
                // No room above: below the point first.
                const bool room = r.top() >= area.top();
                QRectF below = whole;
                below.moveCenter(QPointF(p.x(), p.y() + l->lift + r.height() / 2));
                add(room ? r : below);
                add(room ? below : r);
                // Beside the point, its text starting (or ending) one gap away.
                QRectF right(QPointF(), QSizeF(glyphs, whole.height()));
                right.moveCenter(QPointF(p.x() + gap + glyphs / 2 - lead, p.y()));
                add(right);
                QRectF left(QPointF(), QSizeF(glyphs, whole.height()));
                left.moveCenter(QPointF(p.x() - gap - glyphs / 2 - lead, p.y()));
                add(left);
                break;
            }
            case TLabelPlace::Centre:
                r.moveCenter(p);
                add(r);
                // A line lower or higher than where the edge of the plot left it.
                places.push_back(inside(places.front().translated(0, r.height())));
                places.push_back(inside(places.front().translated(0, -r.height())));
                break;
            case TLabelPlace::AboveRight:
                r.moveBottomLeft(QPointF(p.x() + gap, p.y() - gap));
                add(r);
                break;
            case TLabelPlace::BelowLeft:
                r.moveTopRight(QPointF(p.x() - gap, p.y() + gap));
                add(r);
                break;
            case TLabelPlace::Right:
                r.moveCenter(QPointF(p.x() + gap + r.width() / 2, p.y()));
                add(r);
                break;
        }

        // A point scrolled out of the plot takes its label with it.
        bool visible = area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p);
        QRectF chosen = places.front();
        if (visible) {
            const auto free = std::find_if(places.begin(), places.end(), [&](const QRectF& place) {
                return std::none_of(taken.begin(), taken.end(),
                                    [&](const QRectF& o) { return o.intersects(place); });
            });
            if (free != places.end())
                chosen = *free;
            else if (l->look.hideOverlapping)
                visible = false;
        }
        if (visible) taken.push_back(chosen);
        l->item->setVisible(visible);
        l->box = chosen;
        l->item->position->setPixelPosition(chosen.topLeft());
    }
}

void TChartView::ShowCursor(double x, double y) {
    if (PointText) {
        const QString text = PointText(x, y);
        status_->setText(QString(text).replace(QLatin1Char('\n'), QStringLiteral("    ")));
        plot_->setToolTip(text);
        return;
    }
    status_->setText(Q(chart_.xName + " = " + FloatToStrF(x, 1) + " " + chart_.xUnit + "    " + chart_.yName +
                       " = " + FloatToStrF(y, 1) + " " + chart_.yUnit));
}

QWidget* TChartView::PlotWidget() const {
    return plot_;
}

QString TChartView::StatusText() const {
    return status_->text();
}

bool TChartView::Export(const QString& path) {
    const TImageTarget target = ImageTarget(path.toStdString(), kImageSuffixes[0]);
    return target.ok && Write(target);
}

bool TChartView::Export(const QString& path, const TImageSize& size) {
    const TImageTarget target = ImageTarget(path.toStdString(), kImageSuffixes[0]);
    return target.ok && Write(target, &size);
}

bool TChartView::WriteRaster(const TImageTarget& target, const TImageSize& size) {
    if (!ImageSizeProblem(size).empty()) return false;
    // The picture exactly as large as asked; the chart laid out on the screen
    // pixels its resolution stands for, and drawn that much finer.
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QCPPainter painter;
    if (!painter.begin(&image)) return false;
    painter.setMode(QCPPainter::pmNonCosmetic);
    painter.scale(ScaleX(size), ScaleY(size));
    plot_->toPainter(&painter, LayoutWidth(size), LayoutHeight(size));
    painter.end();
    // Back to the layout of the window (the labels were placed for the picture).
    plot_->replot();
    // The resolution is written into the file only: set before drawing, it
    // would size the texts for it a second time.
    constexpr double kInchesPerMetre = 1 / 0.0254;
    const int dotsPerMetre = static_cast<int>(std::lround(size.dpi * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    const bool jpeg = target.format == ImageFormat::Jpg;
    return image.save(Q(target.path), jpeg ? "JPG" : "PNG", jpeg ? 92 : -1);
}

bool TChartView::Write(const TImageTarget& target, const TImageSize* size) {
    if (size && IsRaster(target.format)) return WriteRaster(target, *size);
    // Each writer lays the plot out again, which places the labels.
    const int w = plot_->width(), h = plot_->height();
    const QString path = Q(target.path);
    switch (target.format) {
        case ImageFormat::Pdf:
            return plot_->savePdf(path, w, h);
        case ImageFormat::Jpg:
            return plot_->saveJpg(path, w, h);
        case ImageFormat::Png:
            return plot_->savePng(path, w, h);
        case ImageFormat::Svg:
            break;
    }
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(w, h));
    svg.setViewBox(QRect(0, 0, w, h));
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Kelvara"));
    QCPPainter painter;
    if (!painter.begin(&svg)) return false;
    plot_->toPainter(&painter, w, h);
    painter.end();
    return QFileInfo(path).size() > 0;
}

QPicture TChartView::Picture(QSize unlaidOut) {
    // Below this the plot has not been laid out in a window.
    constexpr int kSmallest = 200;
    const bool laidOut = plot_->width() >= kSmallest && plot_->height() >= kSmallest;
    const int w = laidOut ? plot_->width() : unlaidOut.width(), h = laidOut ? plot_->height() : unlaidOut.height();
    QPicture picture;
    QCPPainter painter;
    if (!painter.begin(&picture)) return QPicture();
    plot_->toPainter(&painter, w, h);
    painter.end();
    picture.setBoundingRect(QRect(0, 0, w, h));
    if (!laidOut) plot_->replot();
    return picture;
}

QString TChartView::ExportWithDialog() {
    filterSuffix_ =
        QString::fromUtf8(kImageSuffixes[0].data(), static_cast<qsizetype>(kImageSuffixes[0].size()));
    const QString path = fileDialog_ ? fileDialog_(this) : QString();
    if (path.isEmpty()) return {};
    const TImageTarget target = ImageTarget(path.toStdString(), filterSuffix_.toStdString());
    if (!target.ok) {
        ShowMessage(target.message);
        return {};
    }
    // A picture of pixels at the size the user asks for, kept for the next one.
    std::optional<TImageSize> size;
    if (IsRaster(target.format)) {
        const TImageSize last = StoredImageSize();
        size = sizeDialog_ ? sizeDialog_(this, last) : std::optional<TImageSize>(last);
        if (!size) return {};
        StoreImageSize(*size);
    }
    if (!Write(target, size ? &*size : nullptr)) {
        ShowMessage("Impossible d'écrire l'image dans " + target.path);
        return {};
    }
    return Q(target.path);
}

namespace {
QString& ImageSettings() {
    static QString path;
    return path;
}
const QString kImageGroup = QStringLiteral("Images");
}  // namespace

void TChartView::SetImageSettings(const QString& iniPath) { ImageSettings() = iniPath; }

TImageSize TChartView::StoredImageSize() {
    if (ImageSettings().isEmpty()) return {};
    QSettings s(ImageSettings(), QSettings::IniFormat);
    s.beginGroup(kImageGroup);
    const auto text = [&s](const char* key) { return s.value(QLatin1String(key)).toString().toStdString(); };
    return ImageSizeFromTexts(text("width"), text("height"), text("dpi"));
}

void TChartView::StoreImageSize(const TImageSize& size) {
    if (ImageSettings().isEmpty() || !ImageSizeProblem(size).empty()) return;
    QSettings s(ImageSettings(), QSettings::IniFormat);
    s.beginGroup(kImageGroup);
    s.setValue(QStringLiteral("width"), size.width);
    s.setValue(QStringLiteral("height"), size.height);
    s.setValue(QStringLiteral("dpi"), size.dpi);
}

void TChartView::CopyToClipboard() {
    QGuiApplication::clipboard()->setPixmap(plot_->toPixmap());
}

namespace {
TChartView::TActionRunner& ActionRunner() {
    static TChartView::TActionRunner runner;
    return runner;
}
}  // namespace

void TChartView::SetActionRunner(TActionRunner runner) {
    ActionRunner() = std::move(runner);
}

QMenu* TChartView::ContextMenu() {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QCoreApplication::translate("ChartView", "Exporter l'image…"), this, [this] {
        if (ActionRunner())
            ActionRunner()(this, [this] { ExportWithDialog(); });
        else
            ExportWithDialog();
    });
    menu->addAction(QCoreApplication::translate("ChartView", "Copier"), this, [this] { CopyToClipboard(); });
    return menu;
}

TDrawn TChartView::Drawn() const {
    TDrawn d;
    d.xmin = plot_->xAxis->range().lower;
    d.xmax = plot_->xAxis->range().upper;
    d.ymin = plot_->yAxis->range().lower;
    d.ymax = plot_->yAxis->range().upper;
    d.xTitle = plot_->xAxis->label();
    d.yTitle = plot_->yAxis->label();
    for (int i = 0; i < plot_->plottableCount(); ++i) {
        if (auto* m = qobject_cast<QCPColorMap*>(plot_->plottable(i))) {
            d.gridCells = m->data()->keySize() * m->data()->valueSize();
            d.scaleTitle = scale_->axis()->label();
        }
        if (auto* b = qobject_cast<QCPBars*>(plot_->plottable(i))) {
            TDrawnCurve bars;
            bars.name = b->property("serie").toString();
            bars.points = b->data()->size();
            if (plot_->legend->itemWithPlottable(b)) bars.legend = b->name();
            d.curves.push_back(bars);
            continue;
        }
        auto* c = qobject_cast<QCPCurve*>(plot_->plottable(i));
        if (!c) continue;
        TDrawnCurve curve;
        curve.name = c->property("serie").toString();
        curve.points = c->data()->size();
        if (plot_->legend->itemWithPlottable(c)) curve.legend = c->name();
        d.curves.push_back(curve);
    }
    for (const auto& l : labels_) d.labels.push_back({l->text, l->x, l->y, l->item->visible(), l->box});
    plot_->replot(QCustomPlot::rpImmediateRefresh);  // the layout as drawn
    if (plot_->legend->visible()) d.legend = plot_->legend->outerRect();
    d.axes = plot_->axisRect()->rect();
    d.caption = caption_->layout() ? caption_->text() : QString();
    return d;
}

}  // namespace kelvara
