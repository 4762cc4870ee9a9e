#include "ui/SchematicView.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kelvara::ui {

SchematicView::SchematicView(QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    setFixedSize(210, 370);
}

QString SchematicView::PicturePath(int index) {
    return QStringLiteral(":/schematics/cycle%1.svg").arg(index);
}

void SchematicView::SetPicture(int index) {
    if (index == index_) return;
    index_ = index;
    if (index >= 0 && index < kPictureCount)
        renderer_->load(PicturePath(index));
    else
        renderer_->load(QByteArray());
    update();
}

void SchematicView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    if (!renderer_->isValid()) return;
    // Centred, aspect kept.
    QSizeF size = renderer_->defaultSize();
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                        size.height());
    renderer_->render(&p, target);
}

}  // namespace kelvara::ui
