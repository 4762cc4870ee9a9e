// SPDX-License-Identifier: GPL-3.0-or-later
// The chart widget and the GAX profile window, offscreen: what the plot holds
// after drawing a model, the fixed extent and the mouse, the picture's export,
// the context menu.

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <optional>

#include "TestSupport.h"
#include "common/NumberText.h"
#include "cycles/NH3Cycle.h"
#include "mainwindow/FlowFixture.h"
#include "mainwindow/MainFlow.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/GaxProfileWindow.h"
#include "ui/charts/ImageSizeDialog.h"
#include "ui/charts/ModelCharts.h"
#include "windows/FicheColonneModel.h"
#include "windows/LanguageUnits.h"
#include "windows/OffDesignCurve.h"
#include "windows/SecondLaw.h"

using namespace kelvara;

namespace {

// A started window on cycle index, its messages kept out of the way.
struct Flow : test::StartedFlow {
    explicit Flow(int index) { flow.SelectCycle(index); }
};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A chart view the size of the main window's chart, shown offscreen.
struct View {
    TChartView view;
    View() {
        view.resize(602, 691);
        view.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&view), "the view was not shown");
    }
};

const TDrawnLabel* LabelOf(const TDrawn& d, const QString& text) {
    for (const TDrawnLabel& l : d.labels)
        if (l.text == text) return &l;
    return nullptr;
}

}  // namespace

class ChartViewTest : public QObject {
    Q_OBJECT

private slots:
    void drawsEverySeriesOfTheDiagram() {
        for (int index : {0, 1, 4}) {
            Flow f(index);
            View v;
            const TDiagram& model = f.flow.Oldham();
            v.view.Draw(DiagramChart(model));
            const TDrawn d = v.view.Drawn();

            // The fixed extent, both axes titled.
            QCOMPARE(d.xmin, model.Extent().xmin);
            QCOMPARE(d.xmax, model.Extent().xmax);
            QCOMPARE(d.ymin, model.Extent().ymin);
            QCOMPARE(d.ymax, model.Extent().ymax);
            QVERIFY(!d.xTitle.isEmpty() && !d.yTitle.isEmpty());

            // One curve per series in chart order with all its points; the
            // legend shows the titles of the series that have an entry.
            QCOMPARE(d.curves.size(), kDiagramSerieCount);
            std::vector<QString> labels;
            for (std::size_t i = 0; i < kDiagramSerieCount; ++i) {
                const TDiagramSerie& s = model.Series()[i];
                QCOMPARE(d.curves[i].name, Q(std::string(s.name)));
                QCOMPARE(d.curves[i].points, static_cast<int>(s.points.size()));
                QCOMPARE(d.curves[i].legend, s.legend ? Q(s.title) : QString());
                for (const TPlotPoint& p : s.points)
                    if (!p.label.empty()) labels.push_back(Q(p.label));
            }
            QCOMPARE(d.labels.size(), labels.size());
            for (std::size_t i = 0; i < labels.size(); ++i) QCOMPARE(d.labels[i].text, labels[i]);
            // Under the plot, what the concentration labels count.
            QCOMPARE(d.caption, Q(model.IsoCaption()));
        }
    }

    void labelsNeverOverlapEachOtherOrTheLegend() {
        // The state points' numbers and the concentration labels, at the main
        // window's sizes and smaller: a label that would cover one shown
        // before it, or the legend, moves to another side of its point or hides.
        struct Case {
            int cycle;
            const char* effSol;
        };
        for (const Case& c : {Case{0, nullptr}, Case{1, nullptr}, Case{2, nullptr}, Case{5, "0.7"}}) {
            Flow f(c.cycle);
            if (c.effSol) f.Enter(C::LeditEff_Sol, c.effSol);
            for (const QSize size : {QSize(602, 691), QSize(520, 640), QSize(420, 400), QSize(300, 300)}) {
                View v;
                v.view.resize(size);
                v.view.Draw(DiagramChart(f.flow.Oldham()));
                QCoreApplication::processEvents();
                const TDrawn d = v.view.Drawn();
                const QString where =
                    QStringLiteral("cycle %1 at %2x%3").arg(c.cycle).arg(size.width()).arg(size.height());
                QVERIFY2(!d.legend.isEmpty(), qPrintable(where));
                for (std::size_t i = 0; i < d.labels.size(); ++i) {
                    const TDrawnLabel& a = d.labels[i];
                    if (!a.visible) continue;
                    QVERIFY2(!a.box.intersects(d.legend), qPrintable(where + " " + a.text));
                    for (std::size_t j = 0; j < i; ++j)
                        QVERIFY2(!d.labels[j].visible || !a.box.intersects(d.labels[j].box),
                                 qPrintable(where + " " + a.text + " on " + d.labels[j].text));
                }
            }
        }

        // The parallel double effect numbers the LP desorber's feed twice ("7",
        // then "7-1'" at the same place): the second moves below its point.
        Flow f(1);
        View v;
        v.view.Draw(DiagramChart(f.flow.Oldham()));
        const TDrawn d = v.view.Drawn();
        QVERIFY(LabelOf(d, "7")->visible && LabelOf(d, "7-1'")->visible);
        QVERIFY(LabelOf(d, "7-1'")->box.top() > LabelOf(d, "7")->box.bottom());
        // At this size every concentration label finds room.
        for (const char* text : {"  60%", "  50%", "  45%", "  40%", "  35%", "  30%"})
            QVERIFY2(LabelOf(d, text) && LabelOf(d, text)->visible, text);

        // Zoomed in, the labels stay on their points' side; a point outside
        // the view takes its label away.
        TChart zoom = DiagramChart(f.flow.Oldham());
        zoom.xmin = 60, zoom.xmax = 110, zoom.ymin = 20, zoom.ymax = 50;
        v.view.Draw(zoom);
        QVERIFY(LabelOf(v.view.Drawn(), "6'")->visible);
        QVERIFY(LabelOf(v.view.Drawn(), "4")->visible);
        QVERIFY(!LabelOf(v.view.Drawn(), "9-10")->visible);
        // The picture recorded as vectors for the report, at the plot's size.
        const QPicture picture = v.view.Picture();
        QCOMPARE(picture.boundingRect().size(), v.view.PlotWidget()->size());
        QVERIFY(picture.size() > 1000);
    }

    void columnChartsNameTheirLinesInALegendUnderThePlot() {
        Flow f(4);
        f.flow.CheckGroup1ItemClick(0, true);
        QVERIFY(f.Valide());
        TFicheColonneModel window;
        window.Afficher(*f.flow.Colonne(), f.flow.DebitRef(), f.flow.T0());
        struct Case {
            const TColonneChart& chart;
            std::vector<QString> legend;
        };
        const Case cases[] = {
            {window.ChartMerckel(),
             {"Liquide et vapeur saturés", "Vapeur en équilibre avec le liquide",
              "Rectifieur (plateau de tête)", "Droites opératoires", "Plateaux",
              "Bouilleur (plateau de pied)", "Alimentation 12, pied 14, tête 2", "Pôles Pr, Pa"}},
            {window.ChartTX(),
             {"Bulle et rosée", "Rectifieur (plateau de tête)", "Plateaux", "Bouilleur (plateau de pied)",
              "Alimentation 12, pied 14, tête 2"}},
        };
        for (const Case& c : cases) {
            View v;
            v.view.resize(430, 480);
            v.view.Draw(ColonneChart(c.chart));
            const TDrawn d = v.view.Drawn();
            std::vector<QString> legend;  // in drawing order
            for (const TDrawnCurve& curve : d.curves)
                if (!curve.legend.isEmpty()) legend.push_back(curve.legend);
            QCOMPARE(legend, c.legend);
            // Under the plot, clear of its lines.
            QVERIFY(d.legend.top() >= v.view.PlotWidget()->height() / 2);
        }
    }

    void wheelZoomsDoubleClickRestoresAndRedrawKeepsTheView() {
        Flow f(0);
        View v;
        const TChart chart = DiagramChart(f.flow.Oldham());
        v.view.Draw(chart);
        QWidget* plot = v.view.PlotWidget();
        const QPoint centre = plot->rect().center();
        auto wheel = [&] {
            QWheelEvent e(QPointF(centre), plot->mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(plot, &e);
        };
        wheel();
        const TDrawn zoomed = v.view.Drawn();
        QVERIFY(zoomed.xmax - zoomed.xmin < chart.xmax - chart.xmin);
        QVERIFY(zoomed.ymax - zoomed.ymin < chart.ymax - chart.ymin);

        // A recompute draws the same extent again: the user's view stays.
        v.view.Draw(chart);
        QCOMPARE(v.view.Drawn().xmin, zoomed.xmin);
        QCOMPARE(v.view.Drawn().ymax, zoomed.ymax);

        QTest::mouseDClick(plot, Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(v.view.Drawn().xmin, chart.xmin);
        QCOMPARE(v.view.Drawn().xmax, chart.xmax);
        QCOMPARE(v.view.Drawn().ymin, chart.ymin);

        // The other pair's diagram comes on its own extent.
        wheel();
        Flow nh3(4);
        v.view.Draw(DiagramChart(nh3.flow.Oldham()));
        QCOMPARE(v.view.Drawn().ymin, -40.0);
        QCOMPARE(v.view.Drawn().ymax, 90.0);
    }

    void mouseShowsTheCoordinatesUnderIt() {
        Flow f(0);
        View v;
        v.view.Draw(DiagramChart(f.flow.Oldham()));
        QWidget* plot = v.view.PlotWidget();
        const QRegularExpression readout(
            QStringLiteral("^T solution = (-?\\d+\\.\\d) °C +T saturation = (-?\\d+\\.\\d) °C$"));
        auto at = [&](QPoint p) {
            // Sent to the plot itself: the window-level mouse state that an
            // earlier test's clicks leave behind does not matter then.
            QMouseEvent move(QEvent::MouseMove, QPointF(p), plot->mapToGlobal(QPointF(p)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(plot, &move);
            const auto m = readout.match(v.view.StatusText());
            if (!m.hasMatch()) return QPointF(qQNaN(), qQNaN());
            return QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
        };
        // Outside the plot (in the axis margin): nothing.
        at(QPoint(2, 2));
        QCOMPARE(v.view.StatusText(), QString());
        const QPointF a = at(plot->rect().center());
        const QPointF b = at(plot->rect().center() + QPoint(100, -100));
        QVERIFY2(!qIsNaN(a.x()), qPrintable(v.view.StatusText()));
        QVERIFY(a.x() > -10 && a.x() < 220 && a.y() > -10 && a.y() < 145);
        QVERIFY(b.x() > a.x() && b.y() > a.y());  // right and up
    }

    void exportsEachKindAndCopies() {
        Flow f(2);
        View v;
        v.view.Draw(DiagramChart(f.flow.Oldham()));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QSize size = v.view.PlotWidget()->size();

        QVERIFY(v.view.Export(dir.filePath("d.png")));
        QCOMPARE(QImage(dir.filePath("d.png")).size(), size);
        QVERIFY(v.view.Export(dir.filePath("d.pdf")));
        QFile pdf(dir.filePath("d.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 1000);
        QVERIFY(v.view.Export(dir.filePath("d.SVG")));
        QFile svg(dir.filePath("d.SVG"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        QVERIFY(text.contains("<svg") && text.contains("</svg>"));
        QVERIFY(text.size() > 10000);
        // The format follows the extension typed: a JPEG named .jpg, never .jpg.png.
        for (const char* name : {"d.jpg", "d.JPEG"}) {
            QVERIFY(v.view.Export(dir.filePath(name)));
            QImageReader jpeg(dir.filePath(name));
            QCOMPARE(jpeg.format(), QByteArray("jpeg"));
            QCOMPARE(jpeg.size(), size);
            QVERIFY(!QFile::exists(dir.filePath(name) + ".png"));
        }
        // No extension: a PNG picture, named so.
        QVERIFY(v.view.Export(dir.filePath("plain")));
        QVERIFY(!QImage(dir.filePath("plain.png")).isNull());
        // An extension no writer knows: nothing written.
        QVERIFY(!v.view.Export(dir.filePath("d.bmp")));
        QVERIFY(!QFile::exists(dir.filePath("d.bmp")) && !QFile::exists(dir.filePath("d.bmp.png")));
        QVERIFY(!v.view.Export(dir.filePath("missing/folder/d.png")));

        // "Exporter l'image…" through the dialog; cancelled; refused.
        test::CapturedMessages messages;
        QString answer = dir.filePath("menu.pdf");
        v.view.SetFileDialog([&](QWidget*) { return answer; });
        v.view.SetSizeDialog([](QWidget*, const TImageSize& initial) { return std::optional(initial); });
        QMenu* menu = v.view.ContextMenu();
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QStringLiteral("Exporter l'image…"));
        QCOMPARE(actions[1]->text(), QStringLiteral("Copier"));
        actions[0]->trigger();
        QVERIFY(QFile(answer).size() > 0);
        answer.clear();
        QCOMPARE(v.view.ExportWithDialog(), QString());
        answer = dir.filePath("missing/menu.png");
        QCOMPARE(v.view.ExportWithDialog(), QString());
        QCOMPARE(messages.texts.size(), std::size_t{1});
        QVERIFY(messages.texts[0].find("missing/menu.png") != std::string::npos);
        answer = dir.filePath("menu.gif");
        QCOMPARE(v.view.ExportWithDialog(), QString());
        QCOMPARE(messages.texts.size(), std::size_t{2});
        QVERIFY2(messages.texts[1].find("Format d'image inconnu : « .gif »") == 0, messages.texts[1].c_str());
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("menu.gif*")}).isEmpty());
        answer = dir.filePath("menu");
        QCOMPARE(v.view.ExportWithDialog(), dir.filePath("menu.png"));

        QGuiApplication::clipboard()->clear();
        actions[1]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), size);
        delete menu;
    }

    // A PNG or JPG is made at the size and resolution asked for, that size
    // kept for the next export; a PDF or SVG asks for none.
    void picturesAtTheSizeAskedForAndRemembered() {
        Flow f(5);
        View v;
        v.view.Draw(DiagramChart(f.flow.Oldham()));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ini = dir.filePath("window.ini");
        TChartView::SetImageSettings(ini);
        test::CapturedMessages messages;
        QString answer;
        v.view.SetFileDialog([&](QWidget*) { return answer; });
        std::vector<TImageSize> offered;
        std::optional<TImageSize> chosen;
        v.view.SetSizeDialog([&](QWidget*, const TImageSize& initial) {
            offered.push_back(initial);
            return chosen;
        });
        const QSize window = v.view.PlotWidget()->size();

        struct Case {
            const char* name;
            std::optional<TImageSize> chosen;
            bool asked;
            QSize size;  // of the picture written; empty: none written
            int dpi;
        };
        const Case cases[] = {
            {"a.png", TImageSize{2400, 1500, 300}, true, QSize(2400, 1500), 300},
            {"b.jpg", TImageSize{1001, 777, 96}, true, QSize(1001, 777), 96},
            {"c.png", std::nullopt, true, QSize(), 0},  // cancelled: nothing written
            {"d.pdf", std::nullopt, false, QSize(), 0},
        };
        for (const Case& c : cases) {
            answer = dir.filePath(c.name);
            chosen = c.chosen;
            const std::size_t before = offered.size();
            const QString written = v.view.ExportWithDialog();
            QCOMPARE(offered.size(), before + (c.asked ? 1 : 0));
            if (c.size.isEmpty()) {
                if (QString(c.name).endsWith(".pdf")) {
                    QCOMPARE(written, answer);  // a drawing at the window's size, as before
                } else {
                    QCOMPARE(written, QString());
                    QVERIFY(!QFile::exists(answer));
                }
                continue;
            }
            QCOMPARE(written, answer);
            QImage image(answer);
            QCOMPARE(image.size(), c.size);
            QCOMPARE(image.size() == window, false);
            QVERIFY(std::abs(image.dotsPerMeterX() * 0.0254 - c.dpi) < 0.5);
        }
        QVERIFY(messages.texts.empty());
        // The first export offers the default, the next ones what was chosen last.
        QCOMPARE(offered.size(), std::size_t{3});
        QVERIFY(offered[0] == TImageSize{});
        QVERIFY((offered[1] == TImageSize{2400, 1500, 300}));
        QVERIFY((offered[2] == TImageSize{1001, 777, 96}));
        QSettings stored(ini, QSettings::IniFormat);
        QCOMPARE(stored.value("Images/width").toInt(), 1001);
        QCOMPARE(stored.value("Images/dpi").toInt(), 96);

        // At 300 dpi the texts are three times as many pixels as at 96: the
        // axis titles' band grows with the resolution.
        const auto darkRows = [](const QImage& img) {
            // Rows of the bottom fifth holding any dark pixel (the x axis title).
            int rows = 0;
            for (int y = img.height() * 4 / 5; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qGray(img.pixel(x, y)) < 100) {
                        ++rows;
                        break;
                    }
            return rows;
        };
        QVERIFY(v.view.Export(dir.filePath("low.png"), TImageSize{1200, 900, 96}));
        QVERIFY(v.view.Export(dir.filePath("high.png"), TImageSize{3600, 2700, 288}));
        const int low = darkRows(QImage(dir.filePath("low.png")));
        const int high = darkRows(QImage(dir.filePath("high.png")));
        QVERIFY2(high > 2 * low, qPrintable(QStringLiteral("%1 and %2 rows").arg(low).arg(high)));
        // The window keeps its own layout afterwards.
        QCOMPARE(v.view.PlotWidget()->size(), window);
        TChartView::SetImageSettings(QString());
    }

    // The size dialog: OK only for a size that can be made, the reason said.
    void imageSizeDialogRefusesWhatCannotBeMade() {
        TImageSizeDialog d(TImageSize{1600, 1000, 150});
        QCOMPARE(d.WidthBox()->value(), 1600);
        QCOMPARE(d.HeightBox()->value(), 1000);
        QCOMPARE(d.DpiBox()->value(), 150);
        QVERIFY(d.OkButton()->isEnabled());
        QVERIFY2(d.Note()->text().contains("27.1 × 16.9 cm"), qPrintable(d.Note()->text()));
        d.DpiBox()->setValue(600);  // 1600 px at 600 dpi: 256 screen pixels
        QVERIFY(!d.OkButton()->isEnabled());
        QVERIFY2(d.Note()->text().startsWith(QStringLiteral("À 600 ppp")), qPrintable(d.Note()->text()));
        d.WidthBox()->setValue(2000);
        d.HeightBox()->setValue(2000);
        QVERIFY(d.OkButton()->isEnabled());
        QVERIFY((d.Size() == TImageSize{2000, 2000, 600}));
    }

    void perPointColoursDrawRunsOfOneColour() {
        // Segment i in the colour of point i: blue 0-1-2, nothing 2-3, red 3-4;
        // markers per colour, none for "none"; one legend entry.
        TChart chart;
        chart.xmax = chart.ymax = 5;
        chart.legend = true;
        TChartSerie s;
        s.name = "plates";
        s.legend = "Plateaux";
        s.inLegend = true;
        s.width = 2;
        s.marker = 6;
        s.pointColours = {colour::Blue, colour::Blue, colour::None, colour::Red, colour::Red};
        for (int i = 0; i < 5; ++i) s.points.push_back({double(i), double(i), ""});
        chart.series.push_back(s);
        View v;
        v.view.Draw(chart);
        const TDrawn d = v.view.Drawn();
        std::vector<int> points;
        for (const TDrawnCurve& c : d.curves) points.push_back(c.points);
        QCOMPARE(points, (std::vector<int>{3, 2, 2, 2}));
        QCOMPARE(d.curves[0].legend, QStringLiteral("Plateaux"));
        for (std::size_t i = 1; i < d.curves.size(); ++i) QCOMPARE(d.curves[i].legend, QString());
    }

    void horizontalBarsWithTheirCategoriesAndValues() {
        // The second-law bars of the double effect: one bar per component that
        // destroys exergy, its value written just right of the bar's end.
        Flow f(1);
        TSecondLaw model;
        model.Remplir(f.flow);
        const TChart chart = SecondLawChart(model);
        QVERIFY(!model.Bars().empty());
        QCOMPARE(chart.yTicks.size(), model.Bars().size());
        QCOMPARE(Q(chart.yTicks.front().second), Q(model.Bars().front().name));
        View v;
        v.view.Draw(chart);
        const TDrawn d = v.view.Drawn();
        QCOMPARE(d.curves.front().name, QStringLiteral("ExD"));
        QCOMPARE(d.curves.front().points, static_cast<int>(model.Bars().size()));
        QCOMPARE(d.labels.size(), model.Bars().size());
        for (const TDrawnLabel& l : d.labels) {
            QVERIFY2(l.visible, qPrintable(l.text));
            QVERIFY2(d.axes.contains(l.box), qPrintable(l.text));
        }
        // The longest bar is at the top, its label right of its end.
        const TDrawnLabel& top = d.labels.front();
        QCOMPARE(top.text, Q(model.Bars().front().label));
        QVERIFY(top.box.center().y() < d.labels.back().box.center().y());
        const double end = d.axes.left() + (top.x - d.xmin) / (d.xmax - d.xmin) * d.axes.width();
        QVERIFY(top.box.left() > end);
        QVERIFY(top.box.left() < end + 10);
        // Drawn again without bars: back to numbers on the vertical axis, no bar left.
        v.view.Draw(TChart());
        QVERIFY(v.view.Drawn().curves.empty());
    }

    void aLegendBelowThePlotHidesNoPoint() {
        // Points along the top left corner, where the legend sits inside.
        TChart chart;
        chart.xmax = chart.ymax = 10;
        chart.legend = true;
        for (int q = 0; q < 3; ++q) {
            TChartSerie s;
            s.name = s.legend = "Grandeur " + std::to_string(q);
            s.inLegend = true;
            for (int i = 0; i <= 10; ++i) s.points.push_back({double(i), 10.0 - i * 0.1 * q, ""});
            chart.series.push_back(s);
        }
        View v;
        for (TLegendPlace place : {TLegendPlace::TopLeft, TLegendPlace::Below, TLegendPlace::TopLeft}) {
            chart.legendPlace = place;
            v.view.Draw(chart);
            const TDrawn d = v.view.Drawn();
            QVERIFY(!d.legend.isEmpty());
            QCOMPARE(d.legend.intersects(d.axes), place != TLegendPlace::Below);
            QCOMPARE(d.curves.size(), std::size_t{3});
            QCOMPARE(d.curves[2].legend, QStringLiteral("Grandeur 2"));
            QVERIFY(d.axes.width() > v.view.PlotWidget()->width() / 2);
        }
        // Nothing plotted: no legend box, and the axes keep the plot's width,
        // wherever the legend would go (a study before its run: below).
        chart.series.clear();
        for (TLegendPlace place : {TLegendPlace::TopLeft, TLegendPlace::Below}) {
            chart.legendPlace = place;
            v.view.Draw(chart);
            const TDrawn empty = v.view.Drawn();
            QVERIFY(empty.legend.isEmpty());
            QVERIFY2(empty.axes.width() > v.view.PlotWidget()->width() / 2,
                     qPrintable(QString::number(empty.axes.width())));
        }
    }

    // A legend under the plot takes as many columns as the chart's width
    // allows: it never makes the chart, and its window, wider than one column.
    void aLegendBelowThePlotTakesTheColumnsItsWidthAllows() {
        TChart chart;
        chart.xmax = chart.ymax = 10;
        chart.legend = true;
        chart.legendPlace = TLegendPlace::Below;
        for (int q = 0; q < 6; ++q) {
            TChartSerie s;
            s.name = s.legend = "Une grandeur au nom assez long " + std::to_string(q);
            s.inLegend = true;
            s.points = {{0, double(q), ""}, {10, double(q), ""}};
            chart.series.push_back(s);
        }
        TChartView view;
        view.Draw(chart);
        view.resize(1200, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const TDrawn wide = view.Drawn();
        QVERIFY(!wide.legend.isEmpty());
        // As narrow as one column of the legend.
        const int least = view.minimumSizeHint().width();
        QVERIFY2(least < wide.legend.width() / 2,
                 qPrintable(QStringLiteral("%1 %2").arg(least).arg(wide.legend.width())));
        view.resize(least, 500);
        QTRY_COMPARE(view.PlotWidget()->width(), least);
        const TDrawn narrow = view.Drawn();
        QVERIFY(narrow.legend.width() <= view.PlotWidget()->width());
        // Three entries a row, then one: three times as many rows.
        QVERIFY2(narrow.legend.height() > 2.5 * wide.legend.height(),
                 qPrintable(QStringLiteral("%1 %2").arg(narrow.legend.height()).arg(wide.legend.height())));
    }

    // The models hand their points over already in the units in use: the
    // charts draw them as they are, in IP as in SI.
    void chartsDrawIPModelValuesOnce() {
        test::LanguageUnits ip(TTextLanguage::Source, TUnitSystem::IP);
        // Off-design curves: °C and kW in the model, °F and TR on the chart.
        TCurve curve;
        curve.cooling = 30;
        for (double hot : {80.0, 90.0}) {
            TCurvePoint p;
            p.hot = hot;
            p.computed = p.valide = p.solved = true;
            p.capacity = 100;
            p.COP = 0.7;
            curve.points.push_back(p);
        }
        const TChart capacity = OffDesignChart({curve}, false);
        QCOMPARE(capacity.series.size(), std::size_t{1});
        const TPlotPoint& first = capacity.series[0].points[0];
        QVERIFY(qAbs(first.x - (80 * 1.8 + 32)) < 1e-9);
        QVERIFY(qAbs(first.y - 100 / 3.516852842) < 1e-6);
        QVERIFY(capacity.xmin <= first.x && first.x <= capacity.xmax);
        QVERIFY(capacity.ymin <= first.y && first.y <= capacity.ymax);
        QCOMPARE(capacity.series[0].legend, std::string("86 °F"));
        QCOMPARE(OffDesignChart({curve}, true).series[0].points[1].y, 0.7);

        // The GAX pinch: its label says the difference the profile holds, in °F.
        Flow f(5);
        f.Enter(C::LeditEff_Sol, "0.7");
        QVERIFY(f.flow.ProfilGAX());
        TGaxProfile profile;
        profile.Afficher(*f.flow.ProfilGAX(), f.flow.DebitRef());
        const double dt = profile.Pinch().DT;
        const auto& nh3 = static_cast<const TNH3Cycle&>(*f.flow.CurrentCycle());
        QVERIFY(qAbs(dt - nh3.PincementGAX * 1.8) < 1e-9);
        const TChart gax = GaxProfileChart(profile);
        const std::string label = "Pincement GAX " + FloatToStrF(dt, 1) + " °F";
        bool found = false;
        for (const TChartSerie& s : gax.series)
            for (const TPlotPoint& p : s.points) found = found || p.label == label;
        QVERIFY2(found, label.c_str());
    }

    void gaxProfileWindowDrawsTheProfileAndItsPinch() {
        Flow f(5);
        f.Enter(C::LeditEff_Sol, "0.7");
        QVERIFY(f.flow.ProfilGAX());
        TFProfilGAX window;
        window.Tracer(*f.flow.ProfilGAX(), f.flow.DebitRef());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Profil de température dans le GAX"));
        QVERIFY(window.isModal());
        QCOMPARE(window.size(), QSize(593, 394));

        const TDrawn d = window.Chart()->Drawn();
        QCOMPARE(d.curves.size(), std::size_t{4});
        struct Curve {
            const char* name;
            int points;
            const char* legend;
        };
        const Curve curves[] = {{"SerieTChaud", 101, "Solution pauvre (chaude)"},
                                {"SerieTFroid", 101, "Solution riche (froide)"},
                                {"SerieLegende", 4, ""},
                                {"Pincement", 2, ""}};
        for (std::size_t i = 0; i < 4; ++i) {
            QCOMPARE(d.curves[i].name, QString(curves[i].name));
            QCOMPARE(d.curves[i].points, curves[i].points);
            QCOMPARE(d.curves[i].legend, QString::fromUtf8(curves[i].legend));
        }
        // In the free top right corner, clear of the labels.
        QVERIFY(d.legend.left() > window.Chart()->PlotWidget()->width() / 2);
        for (const TDrawnLabel& l : d.labels) QVERIFY2(!l.box.intersects(d.legend), qPrintable(l.text));
        const double dt = window.Model().Pinch().DT;
        const auto& nh3 = static_cast<const TNH3Cycle&>(*f.flow.CurrentCycle());
        QVERIFY(qAbs(dt - nh3.PincementGAX) < 1e-9);
        const QString pinch = Q("Pincement GAX " + FloatToStrF(dt, 1) + " °C");
        std::vector<QString> texts;
        for (const TDrawnLabel& l : d.labels) {
            texts.push_back(l.text);
            QVERIFY2(l.visible, qPrintable(l.text));
        }
        QCOMPARE(texts, (std::vector<QString>{"15", "16", "11", "12", pinch}));
        // The extent holds every point of both profiles.
        for (const TPlotPoint& p : window.Model().Serie(TGaxProfile::kSerieTFroid).points)
            QVERIFY(p.x >= d.xmin && p.x <= d.xmax && p.y >= d.ymin && p.y <= d.ymax);

        // A small exchange keeps the hot profile high across the plot: the
        // legend goes under it, and back to its corner with the next profile.
        const int height = window.Chart()->PlotWidget()->height();
        f.Enter(C::LeditEff_Sol, "0.1");
        window.Tracer(*f.flow.ProfilGAX(), f.flow.DebitRef());
        QVERIFY(window.Chart()->Drawn().legend.top() > height * 3 / 4);
        f.Enter(C::LeditEff_Sol, "0.7");
        window.Tracer(*f.flow.ProfilGAX(), f.flow.DebitRef());
        QCOMPARE(window.Chart()->Drawn().legend, d.legend);
        window.close();

        // Afficher shows the window modally and returns when it is closed.
        TFProfilGAX modal;
        QTimer::singleShot(0, &modal, [&] {
            QVERIFY(modal.isVisible());
            modal.accept();
        });
        QCOMPARE(modal.Afficher(*f.flow.ProfilGAX(), f.flow.DebitRef()), int(QDialog::Accepted));
    }
};

QTEST_MAIN(ChartViewTest)
#include "ChartViewTest.moc"
