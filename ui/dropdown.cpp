// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/dropdown.hpp"

#include "ui/plain_text.hpp"
#include "ui/scaling.hpp"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>
#include <utility>

namespace ui {

namespace {

// A push button drawn with the style's menu indicator. The menu itself is opened by the
// drop-down: QPushButton::setMenu would run it in a nested event loop.
class OptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.features |= QStyleOptionButton::HasMenu;
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

// Item texts are shown literally: a single "&" would otherwise mark a shortcut letter.
QString literal(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

Dropdown::Dropdown(QWidget* parent, const QStringList& items, const std::optional<QString>& text,
                   int width, Command command)
    : QWidget(parent), width_(width), command_(std::move(command)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    option_menu_ = new OptionButton(this);
    if (text) {
        label_ = plain_label(*text, this);
        layout->addWidget(label_, 0, Qt::AlignHCenter);
        // Screen readers name the menu button by its label, not by the value it shows.
        option_menu_->setAccessibleName(*text);
    }
    option_menu_->setFocusPolicy(Qt::StrongFocus);
    option_menu_->installEventFilter(this);
    layout->addWidget(option_menu_, 0, Qt::AlignHCenter);

    menu_ = new QMenu(this);
    // The button was pressed to open the menu; release it whatever way the menu closes.
    connect(menu_, &QMenu::aboutToHide, option_menu_, [this] { option_menu_->setDown(false); });
    // Opening on press (mouse or space) matches a native option menu.
    connect(option_menu_, &QPushButton::pressed, this, &Dropdown::open_menu);

    apply_width();
    update_options(items);
}

void Dropdown::set(const QString& value) {
    value_ = value;
    show_value();
}

void Dropdown::update_options(const QStringList& items) {
    // Old items are deleted later: this may run from a pick of one of them.
    for (QAction* action : menu_->actions()) {
        menu_->removeAction(action);
        action->deleteLater();
    }
    QStringList added;
    for (const QString& item : items) {
        if (added.contains(item)) {
            continue;
        }
        added.append(item);
        QAction* action = menu_->addAction(literal(item));
        action->setData(item);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, item] { pick(item); });
    }
    set(items.isEmpty() ? QString() : items.front());
}

void Dropdown::change_label(const QString& text) {
    if (label_ != nullptr) {
        label_->setText(text);
        option_menu_->setAccessibleName(text);
    }
}

void Dropdown::enable() {
    option_menu_->setEnabled(true);
}

void Dropdown::disable() {
    option_menu_->setEnabled(false);
}

void Dropdown::option_menu_return_handler() {
    open_menu();
}

QStringList Dropdown::items() const {
    QStringList result;
    for (const QAction* action : menu_->actions()) {
        result.append(action->data().toString());
    }
    return result;
}

bool Dropdown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == option_menu_) {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
            option_menu_return_handler();
            return true;
        }
        if (event->type() == QEvent::FontChange) {
            apply_width();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Dropdown::open_menu() {
    if (!option_menu_->isEnabled() || menu_->isVisible()) {
        return;
    }
    QAction* current = nullptr;
    for (QAction* action : menu_->actions()) {
        if (action->data().toString() == value_) {
            current = action;
        }
    }
    menu_->setMinimumWidth(option_menu_->width());
    // popup() returns at once; the focus widget stays the button while the menu is open.
    menu_->popup(option_menu_->mapToGlobal(QPoint(0, option_menu_->height())), current);
    // Arrow keys then move on from the current item, not from the top of the menu.
    menu_->setActiveAction(current);
}

void Dropdown::pick(const QString& item) {
    set(item);
    if (command_) {
        command_(item);
    }
}

void Dropdown::show_value() {
    // A value longer than the button's `width` characters (an own mixture's name) is cut with
    // an ellipsis and shown whole in the tool tip; every built-in value fits.
    const QFontMetrics metrics = device_metrics(option_menu_->font());
    const int room = metrics.horizontalAdvance(QLatin1Char('0')) * width_;
    const QString shown = metrics.elidedText(value_, Qt::ElideRight, room);
    option_menu_->setText(literal(shown));
    option_menu_->setToolTip(shown == value_ ? QString() : plain_tooltip(value_));
    for (QAction* action : menu_->actions()) {
        action->setChecked(action->data().toString() == value_);
    }
}

void Dropdown::apply_width() {
    // The width counts characters of the size of "0" for the text; the arrow and the button's
    // padding, a line's height each, come on top, so a value of `width` characters fits at any
    // text size.
    const QFontMetrics metrics = device_metrics(option_menu_->font());
    const int arrow_and_padding = 2 * metrics.height();
    option_menu_->setFixedWidth(
        logical_pixels(metrics.horizontalAdvance(QLatin1Char('0')) * width_ + arrow_and_padding));
}

} // namespace ui
