#include "ui/ReportExport.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "messages/Messages.h"

namespace kelvara::ui {

QString WriteReportPdf(const QString& path, const QString& html, const QImage& diagram) {
    {
        // The PDF writer does not say when it cannot write: ask the file first.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) return probe.errorString();
    }
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Kelvara 2.0"));
    writer.setTitle(QStringLiteral("Kelvara"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    writer.setResolution(300);

    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    doc.setDefaultFont(font);
    if (!diagram.isNull())
        doc.addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(kDiagramImageName)), diagram);
    doc.setHtml(html);
    doc.print(&writer);
    return {};
}

void WriteExportFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        ShowWriteFailure(path.toStdString(), out.errorString().toStdString());
}

}  // namespace kelvara::ui
