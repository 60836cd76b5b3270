// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/labelled_entry.hpp"

#include "ui/page_switch.hpp"
#include "ui/plain_text.hpp"
#include "ui/scaling.hpp"
#include "ui/theme.hpp"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int kCheckDelayMs = 2;

// Whether losing the focus for this reason means the user left the entry. A popup (the
// entry's context menu, a menu of the menu bar) takes the focus or the activation only for a
// moment, and raising another page moves the focus without the user leaving: the text, the
// message and the looks then stay as they are until the focus comes back.
bool user_left(Qt::FocusReason reason) {
    if (reason == Qt::PopupFocusReason || PageSwitch::in_progress()) {
        return false;
    }
    const QWidget* active = QApplication::activeWindow();
    return !(reason == Qt::ActiveWindowFocusReason && active != nullptr &&
             active->windowType() == Qt::Popup);
}

} // namespace

LabelledEntry::LabelledEntry(QWidget* parent, const QString& text, const QString& initial_text,
                             int width)
    : QWidget(parent), width_(width) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    label_ = plain_label(text, this);
    entry_ = new QLineEdit(initial_text, this);
    error_label_ = plain_label({}, this);
    error_label_->setStyleSheet(QStringLiteral("color: red;"));
    error_label_->setAlignment(Qt::AlignCenter);

    // Screen readers name the entry by its label.
    entry_->setAccessibleName(text);
    layout->addWidget(label_, 0, Qt::AlignHCenter);
    layout->addWidget(entry_, 0, Qt::AlignHCenter);
    layout->addWidget(error_label_, 0, Qt::AlignHCenter);

    entry_->installEventFilter(this);
    error_label_->installEventFilter(this);
    apply_width();
}

QString LabelledEntry::error_text_var() const {
    return error_label_->text();
}

void LabelledEntry::change_label(const QString& text) {
    label_->setText(text);
    entry_->setAccessibleName(text);
}

namespace {
int scheduled_checks = 0;
} // namespace

LabelledEntry::~LabelledEntry() {
    scheduled_checks -= own_pending_checks_; // their timers go with the entry
}

void LabelledEntry::validate() {
    ++scheduled_checks;
    ++own_pending_checks_;
    QTimer::singleShot(kCheckDelayMs, this, [this] {
        --scheduled_checks;
        --own_pending_checks_;
        check();
    });
}

int LabelledEntry::pending_checks() {
    return scheduled_checks;
}

void LabelledEntry::entry_FocusIn_handler() {
    focus_ = true;
}

bool LabelledEntry::reject(const QString& message) {
    set_invalid_look(entry_, true);
    error_label_->setText(message);
    return false;
}

bool LabelledEntry::accept() {
    set_invalid_look(entry_, false);
    if (!focus_) {
        set_focus_look(entry_, false);
    }
    error_label_->clear();
    return true;
}

void LabelledEntry::clear_looks() {
    set_invalid_look(entry_, false);
    set_focus_look(entry_, false);
    error_label_->clear();
}

bool LabelledEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == entry_) {
        switch (event->type()) {
        case QEvent::KeyPress:
            validate();
            break;
        case QEvent::FocusIn:
            // A popup (the entry's context menu) takes the focus only for a moment; the user
            // is still working in the entry.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
                // The focus look is the entry's own focus state, which the theme draws; the
                // checks and the focus-out switch it off again.
                set_focus_look(entry_, true);
                entry_FocusIn_handler();
            }
            break;
        case QEvent::FocusOut:
            if (user_left(static_cast<QFocusEvent*>(event)->reason())) {
                entry_FocusOut_handler();
            }
            break;
        case QEvent::FontChange:
            apply_width();
            break;
        default:
            break;
        }
    } else if (watched == error_label_ && event->type() == QEvent::FontChange) {
        apply_width();
    }
    return QWidget::eventFilter(watched, event);
}

void LabelledEntry::apply_width() {
    // Characters of the size of "0", plus the frame and the text margins: three fifths of a line,
    // so they grow with the text.
    const QFontMetrics metrics = device_metrics(entry_->font());
    entry_->setFixedWidth(logical_pixels(metrics.horizontalAdvance(QLatin1Char('0')) * width_ +
                                         metrics.height() * 3 / 5));
    // An empty message keeps its line, so the layout does not jump when a message appears.
    error_label_->setMinimumHeight(error_label_->fontMetrics().height());
}

} // namespace ui
