// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/diagram_canvas.hpp"

#include "ui/scaling.hpp"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

namespace ui {

namespace {
// Data slot in which each item keeps its tag string; tag_of reads it back.
constexpr int kTagKey = 0;
}

DiagramCanvas::DiagramCanvas(int width, int height, QWidget* parent)
    : QGraphicsView(parent), size_(logical_pixels(width), logical_pixels(height)) {
    // The scene is in the toolkit's pixels; the device pixels it is given are divided by the
    // device-pixel ratio on the way in.
    const QRectF area(0, 0, width / device_pixel_ratio, height / device_pixel_ratio);
    auto* scene = new QGraphicsScene(area, this);
    setScene(scene);
    // Together with the scroll bars being off and top-left alignment, scene point (0, 0) stays at
    // the widget's top-left corner.
    setFixedSize(size_);
    setFrameShape(QFrame::NoFrame); // no focus ring on the white page
    setBackgroundBrush(Qt::white);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSceneRect(area);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setAccessibleName(QStringLiteral("Equilibrium still"));
}

QSize DiagramCanvas::sizeHint() const {
    return size_;
}

void DiagramCanvas::create_image(int x, int y, const QImage& image, const QString& tag) {
    // One image pixel per device pixel: the toolkit draws it as it is, without resampling it
    // a second time.
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    auto* item = scene()->addPixmap(pixmap);
    // The position is converted like the pixmap: device pixel (200, 100) at ratio 2 becomes scene
    // point (100, 50).
    item->setPos(x / device_pixel_ratio, y / device_pixel_ratio);
    item->setData(kTagKey, tag);
    // next_z_ is shared by images and texts and only grows, so each new item lies above all
    // earlier ones.
    item->setZValue(next_z_++);
}

void DiagramCanvas::create_text(int x, int y, const QString& text, const QColor& colour,
                                const QFont& font, const QString& tag) {
    auto* item = scene()->addSimpleText(text, font);
    item->setBrush(colour);
    const QRectF box = item->boundingRect();
    // Centred using the box measured in the given font: a box 40 by 10 at device point (200, 100)
    // with ratio 2 is placed at (80, 45).
    item->setPos(x / device_pixel_ratio - box.width() / 2,
                 y / device_pixel_ratio - box.height() / 2);
    item->setData(kTagKey, tag);
    item->setZValue(next_z_++);
    describe_texts();
}

// items() returns a list, so removing and deleting inside the loop is done on that list. An item
// with no tag reads as an empty string.
void DiagramCanvas::delete_tags(const QStringList& tags) {
    for (QGraphicsItem* item : scene()->items()) {
        if (tags.contains(tag_of(item))) {
            scene()->removeItem(item);
            delete item;
        }
    }
    describe_texts();
}

void DiagramCanvas::describe_texts() {
    QStringList texts;
    // Ascending stacking order, which the growing z values make the order of drawing.
    for (const QGraphicsItem* item : scene()->items(Qt::AscendingOrder)) {
        if (const auto* text = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item)) {
            texts.append(text->text());
        }
    }
    setAccessibleDescription(texts.join(QLatin1Char('\n')));
}

QList<QGraphicsItem*> DiagramCanvas::items_with_tag(const QString& tag) const {
    QList<QGraphicsItem*> found;
    // Found items are returned in stacking order, lowest first.
    for (QGraphicsItem* item : scene()->items(Qt::AscendingOrder)) {
        if (tag_of(item) == tag) {
            found.append(item);
        }
    }
    return found;
}

QString DiagramCanvas::tag_of(const QGraphicsItem* item) {
    return item->data(kTagKey).toString();
}

} // namespace ui
