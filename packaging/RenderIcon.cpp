// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara_render_icon SVG SIZE OUT.png: the program's icon as a square PNG of
// SIZE pixels, for the desktops that want bitmaps beside the scalable icon.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kelvara_render_icon SVG SIZE OUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    bool sizeRead = false;
    const int size = QString::fromLatin1(argv[2]).toInt(&sizeRead);
    if (!svg.isValid() || !sizeRead || size < 8 || size > 1024) {
        std::fprintf(stderr, "kelvara_render_icon: cannot render %s at %s pixels\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, size, size));
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "kelvara_render_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
