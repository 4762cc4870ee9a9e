// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SchematicView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace kelvara::ui {

namespace {

// Every label the schematics write, as written in their files; symbols and
// point numbers ("Q", "L/V", "11r") read the same in every language.
const char* const kLabels[] = {
    QT_TRANSLATE_NOOP("Schematic", "Désorbeur"),
    QT_TRANSLATE_NOOP("Schematic", "Condenseur"),
    QT_TRANSLATE_NOOP("Schematic", "Evaporateur"),
    QT_TRANSLATE_NOOP("Schematic", "Absorbeur"),
    QT_TRANSLATE_NOOP("Schematic", "Echangeur"),
    QT_TRANSLATE_NOOP("Schematic", "Ech. HP"),
    QT_TRANSLATE_NOOP("Schematic", "Ech. BP"),
    QT_TRANSLATE_NOOP("Schematic", "BP"),
    QT_TRANSLATE_NOOP("Schematic", "Rectifieur"),
    QT_TRANSLATE_NOOP("Schematic", "Colonne"),
    QT_TRANSLATE_NOOP("Schematic", "sol. riche"),
    QT_TRANSLATE_NOOP("Schematic", "sol. pauvre"),
    QT_TRANSLATE_NOOP("Schematic", "sol. interm."),
    QT_TRANSLATE_NOOP("Schematic", "chaleur"),
    QT_TRANSLATE_NOOP("Schematic", "vapeur d'eau"),
    QT_TRANSLATE_NOOP("Schematic", "eau liquide"),
    QT_TRANSLATE_NOOP("Schematic", "vapeur NH3"),
    QT_TRANSLATE_NOOP("Schematic", "NH3 liquide"),
    QT_TRANSLATE_NOOP("Schematic", "option Récup Qrectification"),
    QT_TRANSLATE_NOOP("Schematic", "H2O-LiBr · simple effet"),
    QT_TRANSLATE_NOOP("Schematic", "H2O-LiBr · double effet"),
    QT_TRANSLATE_NOOP("Schematic", "NH3-H2O · simple effet"),
    QT_TRANSLATE_NOOP("Schematic", "parallèle"),
    QT_TRANSLATE_NOOP("Schematic", "série HP → MP"),
    QT_TRANSLATE_NOOP("Schematic", "série MP → HP"),
    QT_TRANSLATE_NOOP("Schematic", "haute pression"),
    QT_TRANSLATE_NOOP("Schematic", "basse pression"),
};

}  // namespace

// The renderer is a child of the view, so Qt deletes it with the view. The size is fixed, so
// paintEvent always fits the drawing into 210 by 370 pixels.
SchematicView::SchematicView(QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    setFixedSize(210, 370);
}

QString SchematicView::PicturePath(int index) {
    return QStringLiteral(":/schematics/cycle%1.svg").arg(index);
}

// Returns an empty array when the file cannot be opened. The renderer then gets no valid drawing,
// and the report leaves the schematic out.
QByteArray LabelledSvg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString svg = QString::fromUtf8(file.readAll());
    // A label is skipped when no translation changes it, as with French in use.
    for (const char* label : kLabels) {
        const QString shown = QCoreApplication::translate("Schematic", label);
        const QString written = QString::fromUtf8(label);
        if (shown == written) continue;
        // Whole labels only: "BP" inside "Ech. BP" is another label.
        svg.replace(QLatin1Char('>') + written.toHtmlEscaped() + QStringLiteral("</text>"),
                    QLatin1Char('>') + shown.toHtmlEscaped() + QStringLiteral("</text>"));
        // The same label, searched in its unescaped form. When escaping leaves the text unchanged,
        // the first replace has already taken every match and this one finds nothing.
        svg.replace(QLatin1Char('>') + written + QStringLiteral("</text>"),
                    QLatin1Char('>') + shown.toHtmlEscaped() + QStringLiteral("</text>"));
    }
    return svg.toUtf8();
}

// Checks the index range so that PicturePath is never asked for a file outside the eight
// schematics.
QByteArray SchematicView::PictureSvg(int index) {
    if (index < 0 || index >= kPictureCount) return {};
    return LabelledSvg(PicturePath(index));
}

void SchematicView::SetPicture(int index) {
    // Showing the same index again does nothing, so the file is not read and relabelled for
    // nothing. At the start index_ is -1, so SetPicture(-1) leaves the view blank.
    if (index == index_) return;
    index_ = index;
    renderer_->load(PictureSvg(index));
    update();
}

void SchematicView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The labels are translated when the file is read, so the same index is read again to show
        // them in the new language. With index_ still -1, an empty array is loaded.
        renderer_->load(PictureSvg(index_));
        update();
    }
    QWidget::changeEvent(event);
}

void SchematicView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // An index with no schematic, or a file that failed to load, leaves only the white background.
    if (!renderer_->isValid()) return;
    // Centred, aspect kept.
    QSizeF size = renderer_->defaultSize();
    // Scales to the largest size that fits while keeping the aspect. Example: a 200 by 400 drawing
    // scales by min(210/200, 370/400) = 0.925 to 185 by 370. It is then offset (210 − 185) / 2 =
    // 12.5 px from the left edge.
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                        size.height());
    renderer_->render(&p, target);
}

}  // namespace kelvara::ui
