// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace ui {

// A labelled option menu: an optional label above a button that shows the current value and
// opens a menu of the items. Picking an item makes it the value and then calls `command`.
class Dropdown : public QWidget {
    Q_OBJECT
public:
    using Command = std::function<void(const QString&)>;

    // `items` must not be empty; the first is the initial value. Without `text` there is no
    // label. `width` is the button's width in average characters of its font.
    Dropdown(QWidget* parent, const QStringList& items, const std::optional<QString>& text,
             int width = 15, Command command = {});

    // The current value.
    QString get() const { return value_; }
    // Makes `value` current without calling `command` and without checking it against the items.
    void set(const QString& value);
    // Replaces the items (in order, each once) and selects the first; `command` is not called.
    void update_options(const QStringList& items);
    // Replaces the label text; does nothing for a drop-down built without a label.
    void change_label(const QString& text);
    void enable();
    void disable();

    // Opens the menu below the button; the keyboard focus stays on the button.
    void option_menu_return_handler();

    const QString& value() const { return value_; }
    QLabel* label() const { return label_; } // nullptr without a label
    QPushButton* option_menu() const { return option_menu_; }
    QMenu* menu() const { return menu_; }
    QStringList items() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open_menu();
    void pick(const QString& item);
    void show_value();
    void apply_width();

    QLabel* label_ = nullptr;
    QPushButton* option_menu_ = nullptr;
    QMenu* menu_ = nullptr;
    QString value_;
    int width_;
    Command command_;
};

} // namespace ui
