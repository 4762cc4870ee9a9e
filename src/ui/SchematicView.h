// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the cycle beside the panels: one of the eight schematics,
// drawn from its vector file at the widget's size, so it stays crisp at any
// screen scale.

#include <QByteArray>
#include <QWidget>

class QSvgRenderer;

namespace kelvara::ui {

// The vector file at path (a resource) with its labels in the language in use:
// the program's drawings are labelled in French.
QByteArray LabelledSvg(const QString& path);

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
    // The vector file of schematic index with its labels in the language in
    // use (the files are drawn in French); empty for another index.
    static QByteArray PictureSvg(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    // A change of language draws the labels again.
    void changeEvent(QEvent* event) override;

private:
    int index_ = -1;
    QSvgRenderer* renderer_;
};

}  // namespace kelvara::ui
