#pragma once
// The picture of the cycle beside the panels: one of the eight schematics,
// drawn from its vector file at the widget's size, so it stays crisp at any
// screen scale.

#include <QWidget>

class QSvgRenderer;

namespace kelvara::ui {

class SchematicView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPictureCount = 8;
    explicit SchematicView(QWidget* parent = nullptr);

    // Shows schematic index (0..7); another index shows nothing.
    void SetPicture(int index);
    int Picture() const { return index_; }
    // Resource path of schematic index.
    static QString PicturePath(int index);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int index_ = -1;
    QSvgRenderer* renderer_;
};

}  // namespace kelvara::ui
