// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReportExport.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "messages/Messages.h"
#include "ui/SchematicView.h"
#include "ui/charts/ChartView.h"
#include "windows/ImageFile.h"
#include "windows/Report.h"

namespace kelvara::ui {

namespace {

constexpr int kPictureObject = QTextFormat::UserObject + 1;
constexpr int kPictureData = QTextFormat::UserProperty + 1;
constexpr int kPictureWidth = QTextFormat::UserProperty + 2;  // px of 1/96 inch
constexpr int kPictureHeight = QTextFormat::UserProperty + 3;

double Aspect(const QByteArray& svg) {
    const QSizeF size = QSvgRenderer(svg).viewBoxF().size();
    return size.height() > 0 ? size.width() / size.height() : 1;
}

// Draws a picture (SVG or recorded) in the text, at the size its <img> gave in
// pixels of 1/96 inch, on whatever device the text is laid out for: a PDF gets
// vectors.
class PictureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
        const QPaintDevice* device = doc->documentLayout()->paintDevice();
        const double scale = device ? device->logicalDpiX() / 96.0 : 1;
        return {format.doubleProperty(kPictureWidth) * scale, format.doubleProperty(kPictureHeight) * scale};
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        const QVariant data = format.property(kPictureData);
        if (data.metaType() == QMetaType::fromType<QPicture>()) {
            // A recorded drawing, scaled to the place it was given.
            const QPicture picture = data.value<QPicture>();
            const QRect box = picture.boundingRect();
            if (box.isEmpty()) return;
            // The painter plays a picture back scaled from its resolution to the device's.
            const QPaintDevice* device = painter->device();
            const double dpi =
                device ? static_cast<double>(picture.logicalDpiX()) / device->logicalDpiX() : 1;
            painter->save();
            painter->translate(rect.topLeft());
            painter->scale(dpi * rect.width() / box.width(), dpi * rect.height() / box.height());
            painter->drawPicture(-box.topLeft(), picture);
            painter->restore();
            return;
        }
        QSvgRenderer renderer(data.toByteArray());
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(painter, rect);
    }
};

// Puts the pictures in place of the images that name them (found first, then
// changed, so that no change moves what is still to be read).
void PlacePictures(QTextDocument& doc, const std::vector<TReportPicture>& pictures) {
    std::map<QString, QVariant> byName;
    for (const TReportPicture& p : pictures)
        byName[p.name] = p.svg.isEmpty() ? QVariant::fromValue(p.picture) : QVariant(p.svg);
    std::vector<std::pair<int, QTextCharFormat>> found;  // document position, new format
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            const auto named = byName.find(image.name());
            if (named == byName.end()) continue;
            QTextCharFormat object;
            object.setObjectType(kPictureObject);
            object.setProperty(kPictureData, named->second);
            object.setProperty(kPictureWidth, image.width());
            object.setProperty(kPictureHeight, image.height());
            found.emplace_back(fragment.position(), object);
        }
    for (const auto& [position, object] : found) {
        QTextCursor cursor(&doc);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(object);
    }
}

// Moves each table that would be split badly, with its heading, to the top of
// the next page. A break moves everything after it: the tables are settled in
// their order, each after the layout of those before it.
void KeepTablesTogether(QTextDocument& doc) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const double pageHeight = doc.pageSize().height();
    QTextBlock heading;  // the block just before the frame met
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        QTextFrame* frame = it.currentFrame();
        if (!frame) {
            heading = it.currentBlock();
            continue;
        }
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table || table->rows() == 0) {
            heading = {};
            continue;
        }
        const QRectF box = layout->frameBoundingRect(table);
        const double top = heading.isValid() ? layout->blockBoundingRect(heading).top() : box.top();
        // Rows are near enough one height: the header and two rows.
        const double firstRows = box.top() + box.height() * std::min(3, table->rows()) / table->rows();
        if (StartsOnNewPage(top, firstRows, box.bottom(), pageHeight)) {
            if (heading.isValid()) {
                QTextBlockFormat f = heading.blockFormat();
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(heading).setBlockFormat(f);
            } else {
                QTextFrameFormat f = table->frameFormat();
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                table->setFrameFormat(f);
            }
        }
        heading = {};
    }
}

}  // namespace

std::vector<TReportPicture> ReportPictures(TChartView& chart, int schematic, TReportExtras& extras,
                                           TChartView* map, TChartView* secondLaw) {
    std::vector<TReportPicture> pictures;
    if (schematic >= 0 && schematic < SchematicView::kPictureCount) {
        QByteArray svg = SchematicView::PictureSvg(schematic);
        if (!svg.isEmpty()) {
            pictures.push_back({QString::fromLatin1(kSchematicImageName), std::move(svg), QPicture()});
            extras.schematicImage = kSchematicImageName;
            extras.schematicAspect = Aspect(pictures.back().svg);
        }
    }
    // Recorded rather than through SVG, whose writer keeps no clipping: the
    // lines would run past the axes.
    QPicture diagram = chart.Picture();
    const QRect box = diagram.boundingRect();
    if (!box.isEmpty()) {
        extras.diagramImage = kDiagramImageName;
        extras.diagramAspect = static_cast<double>(box.width()) / box.height();
        pictures.push_back({QString::fromLatin1(kDiagramImageName), QByteArray(), std::move(diagram)});
    }
    if (map && !extras.mapCaption.empty()) {
        QPicture picture = map->Picture();
        const QRect mapBox = picture.boundingRect();
        if (!mapBox.isEmpty()) {
            extras.mapImage = kMapImageName;
            extras.mapAspect = static_cast<double>(mapBox.width()) / mapBox.height();
            pictures.push_back({QString::fromLatin1(kMapImageName), QByteArray(), std::move(picture)});
        }
    }
    if (secondLaw) {
        // As wide as the report's text (680 px of 1/96 inch), not taller than it needs.
        QPicture picture = secondLaw->Picture(QSize(680, 340));
        const QRect barsBox = picture.boundingRect();
        if (!barsBox.isEmpty()) {
            extras.secondLawImage = kSecondLawImageName;
            extras.secondLawAspect = static_cast<double>(barsBox.width()) / barsBox.height();
            pictures.push_back({QString::fromLatin1(kSecondLawImageName), QByteArray(), std::move(picture)});
        }
    }
    return pictures;
}

QString WriteReportPdf(const QString& path, const QString& html,
                       const std::vector<TReportPicture>& pictures) {
    {
        // The PDF writer does not say when it cannot write: ask the file first.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) return probe.errorString();
    }
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Kelvara 2.0"));
    writer.setTitle(QStringLiteral("Kelvara"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    writer.setResolution(300);

    PictureObject pictureHandler;  // outlives the document that uses it
    QTextDocument doc;
    doc.documentLayout()->registerHandler(kPictureObject, &pictureHandler);
    doc.documentLayout()->setPaintDevice(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    doc.setDefaultFont(font);
    doc.setHtml(html);
    PlacePictures(doc, pictures);

    // The text fills the page but a line at its foot for the page number.
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
    const double foot = QFontMetricsF(font, &writer).height() * 2;
    doc.setPageSize(QSizeF(page.width(), page.height() - foot));
    KeepTablesTogether(doc);

    QPainter painter;
    if (!painter.begin(&writer)) return QCoreApplication::translate("ReportExport", "Impossible de créer le document PDF");
    const double height = doc.pageSize().height();
    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) writer.newPage();
        painter.save();
        painter.translate(0, -i * height);
        doc.drawContents(&painter, QRectF(0, i * height, page.width(), height));
        painter.restore();
        painter.setFont(font);
        painter.drawText(QRectF(0, height, page.width(), foot), Qt::AlignRight | Qt::AlignBottom,
                         QString::number(i + 1));
    }
    painter.end();
    return {};
}

QString ExportPath(const QString& typed, const char* suffix) {
    const TExportTarget target = ExportTarget(typed.toStdString(), suffix);
    if (!target.ok) {
        ShowMessage(target.message);
        return {};
    }
    return QString::fromStdString(target.path);
}

void WriteExportFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        ShowWriteFailure(path.toStdString(), out.errorString().toStdString());
}

}  // namespace kelvara::ui

#include "ReportExport.moc"
