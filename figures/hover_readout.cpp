// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/hover_readout.hpp"

#include "thermo/numbers.hpp"

#include <QTextDocument>
#include <QToolTip>
#include <cmath>
#include <limits>
#include <qcustomplot.h>

namespace figures {

namespace {

// Name of the dynamic Qt property that holds each curve's read-out texts.
const char* const kReadouts = "brevant_readouts";
// How near the mouse must come to a point, in pixels of the widget.
constexpr double kReach = 24;

} // namespace

void set_readouts(QCPCurve* curve, const QStringList& texts) {
    curve->setProperty(kReadouts, texts);
}

QString readout_at(QCustomPlot* plot, const QPointF& position) {
    // Keeps the nearest point by squared pixel distance, starting from the reach squared (576). A
    // point 10 px right and 5 px below the mouse (125) qualifies. The strict comparison keeps the
    // first of several equally near points.
    double best = kReach * kReach;
    QString text;
    for (int i = 0; i < plot->plottableCount(); ++i) {
        auto* curve = qobject_cast<QCPCurve*>(plot->plottable(i));
        if (curve == nullptr || !curve->visible()) {
            continue;
        }
        const QStringList texts = curve->property(kReadouts).toStringList();
        QCPAxis* key_axis = curve->keyAxis();
        QCPAxis* value_axis = curve->valueAxis();
        // Only visible curves that have read-outs, and whose panel contains the mouse, are
        // searched.
        if (texts.isEmpty() || !key_axis->axisRect()->rect().contains(position.toPoint())) {
            continue;
        }
        // index walks the curve's data in order alongside texts. Points beyond the end of texts,
        // or with an empty text, are skipped.
        int index = 0;
        for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd();
             ++it, ++index) {
            if (index >= texts.size() || texts[index].isEmpty()) {
                continue;
            }
            const double dx = key_axis->coordToPixel(it->key) - position.x();
            const double dy = value_axis->coordToPixel(it->value) - position.y();
            if (dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                text = texts[index];
            }
        }
    }
    return text;
}

void enable_hover_readouts(QCustomPlot* plot) {
    // Mouse tracking makes the widget report moves with no button held.
    plot->setMouseTracking(true);
    QObject::connect(plot, &QCustomPlot::mouseMove, plot, [plot](QMouseEvent* event) {
        const QString text = readout_at(plot, event->position());
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            // A read-out names components from the user's files: escaped, never taken as
            // rich text.
            QToolTip::showText(event->globalPosition().toPoint(),
                               Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), plot);
        }
    });
}

// Shared formats: fraction_readout("x", v) gives "x = " followed by v to 4 decimals.
QString fraction_readout(const QString& name, double value) {
    return name + " = " + QString::fromStdString(thermo::fixed_text(value, 4));
}

QString temperature_readout(double T) {
    return "T = " + QString::fromStdString(thermo::fixed_text(T, 2)) + " °C";
}

QString pressure_readout(double P, const QString& unit) {
    return "P = " + QString::fromStdString(thermo::message_number(P)) + " " + unit;
}

QStringList diagram_readouts(const std::vector<thermo::DiagramPoint>& points) {
    QStringList texts;
    for (const thermo::DiagramPoint& point : points) {
        texts << fraction_readout("x", point.x) + "\n" + fraction_readout("y", point.y) + "\n" +
                     temperature_readout(point.Tb);
    }
    return texts;
}

} // namespace figures
