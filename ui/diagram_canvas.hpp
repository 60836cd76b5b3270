// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsView>
#include <QImage>
#include <QStringList>

class QGraphicsItem;

namespace ui {

// The page's drawing surface: an image item and text items, each carrying one tag, in the
// way the point overlay needs them (create centred text, delete everything with given tags).
// Sizes and positions are device pixels, as the program computes them from the monitor width;
// the canvas hands them to the toolkit divided by its device-pixel ratio.
class DiagramCanvas : public QGraphicsView {
    Q_OBJECT
public:
    DiagramCanvas(int width, int height, QWidget* parent = nullptr);

    // Draws the image with its top-left corner at (x, y), one image pixel per device pixel.
    void create_image(int x, int y, const QImage& image, const QString& tag);
    // Draws text centred, horizontally and vertically, on (x, y), above earlier items.
    void create_text(int x, int y, const QString& text, const QColor& colour, const QFont& font,
                     const QString& tag);
    // Removes every item that carries one of the tags.
    void delete_tags(const QStringList& tags);

    QList<QGraphicsItem*> items_with_tag(const QString& tag) const;
    static QString tag_of(const QGraphicsItem* item);

    QSize sizeHint() const override;

private:
    // Screen readers get the texts on the picture, in the order they were drawn.
    void describe_texts();

    QSize size_;
    qreal next_z_ = 0;
};

} // namespace ui
