#include "ui/diagram_canvas.hpp"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

namespace ui {

namespace {
constexpr int kTagKey = 0;
}

DiagramCanvas::DiagramCanvas(int width, int height, QWidget* parent)
    : QGraphicsView(parent), size_(width, height) {
    auto* scene = new QGraphicsScene(0, 0, width, height, this);
    setScene(scene);
    setFixedSize(width, height);
    setFrameShape(QFrame::NoFrame); // no focus ring on the white page
    setBackgroundBrush(Qt::white);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSceneRect(0, 0, width, height);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setAccessibleName(QStringLiteral("Equilibrium still"));
}

QSize DiagramCanvas::sizeHint() const {
    return size_;
}

void DiagramCanvas::create_image(int x, int y, const QImage& image, const QString& tag) {
    auto* item = scene()->addPixmap(QPixmap::fromImage(image));
    item->setPos(x, y);
    item->setData(kTagKey, tag);
    item->setZValue(next_z_++);
}

void DiagramCanvas::create_text(int x, int y, const QString& text, const QColor& colour,
                                const QFont& font, const QString& tag) {
    auto* item = scene()->addSimpleText(text, font);
    item->setBrush(colour);
    const QRectF box = item->boundingRect();
    item->setPos(x - box.width() / 2, y - box.height() / 2);
    item->setData(kTagKey, tag);
    item->setZValue(next_z_++);
    describe_texts();
}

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
    for (const QGraphicsItem* item : scene()->items(Qt::AscendingOrder)) {
        if (const auto* text = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item)) {
            texts.append(text->text());
        }
    }
    setAccessibleDescription(texts.join(QLatin1Char('\n')));
}

QList<QGraphicsItem*> DiagramCanvas::items_with_tag(const QString& tag) const {
    QList<QGraphicsItem*> found;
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
